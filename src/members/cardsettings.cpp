/*
 * Turns typed card settings into database rows and reads some of them back. A save parses its text
 * boxes first, returns a refusal naming the box at fault as soon as one check fails, and otherwise
 * writes through conn() inside db::inTransaction. The optional key picks the statement: without
 * one a row is inserted, with one the row of that [编号] is updated. Levels and schemes look up the
 * stored name before a change or delete, so that the default rows stay. The readers reopen
 * datasets of the data module, copy the values out and close them again, so callers hold plain
 * values and never a cursor.
 */
#include "members/cardsettings.h"

#include "app/vekoraldmform.h"
#include "members/datasets.h"
#include "members/numbers.h"
#include "platform/db/transaction.h"

namespace members {

namespace {

using app::conn;

using db::money;

QString textOf(const QString& sql, const db::Params& params)
{
    // An invalid or null value becomes an empty string here, so the comparisons with the default
    // names simply do not match.
    return conn().scalar(sql, params).toString();
}

// Nothing when value lies from 0 to max, else the refusal's text for the box `what`.
std::optional<QString> outOfRange(double value, double max, const QString& what)
{
    // Written as the accepted range rather than the refused one, so a value that is not a number
    // fails the test too and is refused. Both ends are allowed: with a max of 100, 0 and 100 pass
    // and 100.5 does not.
    if (value >= 0 && value <= max) return std::nullopt;
    // The limit goes in as a whole number so that it prints as plain digits, 1000000 for the
    // points, not in exponent form. A max with a fraction would be shown cut off.
    return QStringLiteral("%1必须在0到%2之间！").arg(what).arg(qint64(max));
}

} // namespace

// ---- levels ----

std::optional<Refusal<LevelBox>> SaveLevel(const LevelInput& input, std::optional<qint64> key)
{
    // The trimmed texts are the ones stored, so a name made of blanks counts as empty, and blanks
    // around a name cannot keep it from matching in later lookups.
    const QString code = input.code.trimmed();
    const QString name = input.name.trimmed();
    if (code.isEmpty()) return Refusal<LevelBox>{LevelBox::Code, QStringLiteral("会员卡编号不能为空！")};
    if (name.isEmpty()) return Refusal<LevelBox>{LevelBox::Name, QStringLiteral("会员卡级别不能为空！")};
    // The second argument is the value for a blank box: a level without a multiplier sells at the
    // full price, 1. An empty result means unreadable text, so it must be tested before the value
    // is used.
    const auto multiplier = readDecimal(input.multiplier, 1);
    if (!multiplier) return Refusal<LevelBox>{LevelBox::Multiplier, QStringLiteral("产品折扣率不是有效的数字！")};
    if (const auto range = outOfRange(*multiplier, MaxMultiplier, QStringLiteral("产品折扣率")))
        return Refusal<LevelBox>{LevelBox::Multiplier, *range};
    const auto lower = readWhole(input.lower, 0);
    if (!lower) return Refusal<LevelBox>{LevelBox::Lower, QStringLiteral("积分区间不是有效的整数！")};
    const auto upper = readWhole(input.upper, 0);
    if (!upper) return Refusal<LevelBox>{LevelBox::Upper, QStringLiteral("积分区间不是有效的整数！")};
    // Equal bounds are accepted. Blank counts as 0, so a lower bound of 100 with the upper box
    // left blank is refused here, at the Upper box. The trailing true marks the refusal as a
    // warning, which the level editor shows with another icon.
    if (*upper < *lower)
        return Refusal<LevelBox>{LevelBox::Upper, QStringLiteral("积分下区间值不能小于上区间值！"), true};

    // Parameters shared by the insert and the update. For a band of 100 to 500, jfqjs is 100 and
    // jfqjx is 500.
    db::Params p{{"hykbh", code}, {"hykjb", name}, {"cpzk", *multiplier}, {"jfqjs", *lower}, {"jfqjx", *upper}};
    return db::inTransaction(conn(), [&]() -> std::optional<Refusal<LevelBox>> {
        if (!key) {
            conn().exec("insert into [储值卡等级] ([会员卡编号],[会员卡级别],[产品折扣],[积分区间（上）],[积分区间（下）]) "
                        "values(:hykbh,:hykjb,:cpzk,:jfqjs,:jfqjx)",
                        p);
            return std::nullopt;
        }
        // Added only for the update; the insert above has no :bh.
        p["bh"] = *key;
        // The name is read from the stored row, not taken from the input. Otherwise typing a new
        // name over the default level would get past the check.
        if (textOf("select [会员卡级别] from [储值卡等级] where [编号]=:bh", {{"bh", *key}}) == DefaultLevel)
            return Refusal<LevelBox>{LevelBox::Name, QStringLiteral("该级别是系统默认方式，不能修改！"), true};
        conn().exec("update [储值卡等级] set [会员卡编号]=:hykbh,[会员卡级别]=:hykjb,[产品折扣]=:cpzk,"
                    "[积分区间（上）]=:jfqjs,[积分区间（下）]=:jfqjx where [编号]=:bh",
                    p);
        return std::nullopt;
    });
}

QString DeleteLevel(qint64 key)
{
    // The lookup and the delete share one transaction, so the row that was checked is the row that
    // goes. An empty result tells the caller that the delete was carried out.
    return db::inTransaction(conn(), [&]() -> QString {
        if (textOf("select [会员卡级别] from [储值卡等级] where [编号]=:bh", {{"bh", key}}) == DefaultLevel)
            return QStringLiteral("该级别是系统默认方式，不能删除！");
        conn().exec("delete from [储值卡等级] where [编号]=:bh", {{"bh", key}});
        return {};
    });
}

// ---- discount schemes ----

QString schemeKindText(SchemeKind kind)
{
    // This text is stored in [优惠种类] beside the number in [优惠编号]. Changing the wording would leave
    // rows saved earlier with the old text.
    return kind == SchemeKind::Deposit ? QStringLiteral("存款优惠") : QStringLiteral("消费金额转现金");
}

// Unlike SaveLevel, most checks run inside the transaction because they query the table. They all
// come before the write, so a refusal leaves the row as it was.
std::optional<Refusal<SchemeBox>> SaveScheme(const SchemeInput& input, std::optional<qint64> key)
{
    const QString code = input.code.trimmed();
    const QString name = input.name.trimmed();
    if (code.isEmpty()) return Refusal<SchemeBox>{SchemeBox::Code, QStringLiteral("会员卡编号不能为空！")};
    if (name.isEmpty()) return Refusal<SchemeBox>{SchemeBox::Name, QStringLiteral("会员卡名称不能为空！")};

    return db::inTransaction(conn(), [&]() -> std::optional<Refusal<SchemeBox>> {
        // Code and name are checked for duplicates only on an insert. On an update the row being
        // changed would itself be counted, and an unchanged code would be refused.
        if (!key) {
            if (conn().scalar("select count(*) from [储值卡] where [会员卡编号]=:hykbh", {{"hykbh", code}}).toInt() > 0)
                return Refusal<SchemeBox>{SchemeBox::Code, QStringLiteral("重复的会员卡编号！")};
            if (conn().scalar("select count(*) from [储值卡] where [会员卡名称]=:hykmc", {{"hykmc", name}}).toInt() > 0)
                return Refusal<SchemeBox>{SchemeBox::Name, QStringLiteral("重复的会员卡名称！")};
        } else if (textOf("select [会员卡名称] from [储值卡] where [编号]=:bh", {{"bh", *key}}) == DefaultScheme) {
            // Decided by the stored name of the row, as in SaveLevel.
            return Refusal<SchemeBox>{SchemeBox::Name, QStringLiteral("该优惠方式是系统默认方式，不能修改！"), true};
        }
        const bool deposit = input.kind == SchemeKind::Deposit;
        // The two amounts matter only when spend is turned into cash; a deposit scheme skips this
        // and has them stored as zero below.
        if (!deposit) {
            if (input.spend == Money()) return Refusal<SchemeBox>{SchemeBox::Spend, QStringLiteral("数据不能为零！")};
            if (input.cash == Money()) return Refusal<SchemeBox>{SchemeBox::Cash, QStringLiteral("数据不能为零！")};
        }
        // Parsed for both kinds but required only for a deposit scheme. Unreadable text in the box
        // does not stop a spend-to-cash scheme, which never uses it.
        const auto multiplier = readDecimal(input.multiplier, 0);
        if (deposit && !multiplier)
            return Refusal<SchemeBox>{SchemeBox::Multiplier, QStringLiteral("优惠量不是有效的数字！")};
        // The 0 passed for the other kind always lies in range. It also keeps *multiplier from
        // being read when the text was unreadable and the optional is empty.
        if (const auto range = outOfRange(deposit ? *multiplier : 0, MaxMultiplier, QStringLiteral("优惠量")))
            return Refusal<SchemeBox>{SchemeBox::Multiplier, *range};

        // The fields of the kind not chosen are cleared, so a scheme switched from one kind to the
        // other keeps no old values. Spend 100 for cash 5 is stored as yhl 0, ljxf 100, zhxj 5 and
        // yhbh 2. The service amount is written as zero on every save.
        db::Params p{{"hykbh", code},
                     {"hykmc", name},
                     {"yhzl", schemeKindText(input.kind)},
                     {"yhl", deposit ? *multiplier : 0.0},
                     {"ljxf", money(deposit ? Money() : input.spend)},
                     {"zhxj", money(deposit ? Money() : input.cash)},
                     {"yhbh", int(input.kind)},
                     {"fwje", money(Money())}};
        if (!key) {
            conn().exec("insert into [储值卡] ([会员卡编号],[会员卡名称],[优惠种类],[优惠量],[累计消费],[转换现金],"
                        "[优惠编号],[服务金额]) values(:hykbh,:hykmc,:yhzl,:yhl,:ljxf,:zhxj,:yhbh,:fwje)",
                        p);
        } else {
            p["bh"] = *key;
            conn().exec("update [储值卡] set [会员卡编号]=:hykbh,[会员卡名称]=:hykmc,[优惠种类]=:yhzl,[优惠量]=:yhl,"
                        "[累计消费]=:ljxf,[转换现金]=:zhxj,[优惠编号]=:yhbh,[服务金额]=:fwje where [编号]=:bh",
                        p);
        }
        return std::nullopt;
    });
}

QString DeleteScheme(qint64 key)
{
    return db::inTransaction(conn(), [&]() -> QString {
        if (textOf("select [会员卡名称] from [储值卡] where [编号]=:bh", {{"bh", key}}) == DefaultScheme)
            return QStringLiteral("该优惠方式是系统默认方式，不能删除！");
        conn().exec("delete from [储值卡] where [编号]=:bh", {{"bh", key}});
        return {};
    });
}

namespace {

// Expects q to be open already and takes the row it stands on. The dataset is closed whether a row
// was found or not, so both finders can return the result directly.
std::optional<Scheme> schemeOf(db::Dataset* q)
{
    std::optional<Scheme> out;
    if (!q->isEmpty()) {
        // The values are matched to Scheme by position: a member added or moved there must be
        // added or moved here as well.
        out = Scheme{q->field("编号").asInteger(),       q->field("会员卡编号").asString(),
                     q->field("会员卡名称").asString(),  q->field("优惠种类").asString(),
                     int(q->field("优惠编号").asInteger()), q->field("优惠量").asFloat(),
                     q->field("累计消费").asMoney(),     q->field("转换现金").asMoney(),
                     q->field("服务金额").asMoney()};
    }
    q->close();
    return out;
}

} // namespace

std::optional<Scheme> FindScheme(qint64 key)
{
    // Closed first so that the parameter is set on a closed query and the open runs with the new
    // key.
    db::Dataset* q = ADOQ_yhfsbh();
    q->close();
    q->setParam("bh", key);
    q->open();
    return schemeOf(q);
}

// Should several schemes carry the name, the query's order makes the one with the lowest [编号] the
// result.
std::optional<Scheme> FindSchemeByName(const QString& name)
{
    db::Dataset* q = ADOQ_yhfsmc();
    q->close();
    q->setParam("hykmc", name);
    q->open();
    return schemeOf(q);
}

namespace {

// Reads the names afresh at each call, so a level or scheme just saved is in the list. Only column
// 0 is used, which ties this to the column order of the queries passed in.
QStringList firstColumn(db::Dataset* ds)
{
    ds->close();
    ds->open();
    QStringList out;
    for (int r = 0; r < ds->recordCount(); ++r) out << db::displayText(ds->value(r, 0));
    ds->close();
    return out;
}

} // namespace

QStringList LevelNames()
{
    return firstColumn(ADODS_djmc());
}

QStringList SchemeNames()
{
    return firstColumn(ADODS_yhmc());
}

// ---- points settings ----

PointsSettings ReadPointsSettings()
{
    // The defaults of the struct stand when the table has no row: points off, a base of 0 and rule
    // 0.
    PointsSettings s;
    db::Dataset* ds = vekoralDMForm->ADODS_jfsz;
    ds->close();
    ds->open();
    if (!ds->isEmpty()) {
        s.enabled = ds->field("启用积分").asBoolean();
        s.base = ds->field("消费积分").asMoney();
        s.referralOn = ds->field("推荐奖励").asBoolean();
        s.referralPoints = ds->field("推荐分数").asInteger();
        s.accumulated = ds->field("累计积分").asMoney();
        s.rule = int(ds->field("积分规则").asInteger());
    }
    ds->close();
    return s;
}

// The base is checked only while points are on, so a shop that does not use them may leave it at
// zero. The negative test comes first, so -0.2 is called negative rather than zero, though it
// rounds to 0.
std::optional<Refusal<PointsBox>> SavePointsSettings(const PointsSettingsInput& input)
{
    if (input.enabled) {
        if (input.base < Money())
            return Refusal<PointsBox>{PointsBox::Base, QStringLiteral("积分基数不能是负数！"), true};
        // A base under one yuan once rounded would divide the top-up's points by zero.
        if (money::nearestInt(input.base.toDouble()) == 0)
            return Refusal<PointsBox>{PointsBox::Base, QStringLiteral("如果启用会员积分制，则积分基数不能是零！"), true};
    }
    // Read even when the referral reward is off, because the number is stored either way. Blank
    // becomes 0.
    const auto referral = readWhole(input.referralPoints, 0);
    if (!referral)
        return Refusal<PointsBox>{PointsBox::ReferralPoints, QStringLiteral("推荐分数不是有效的整数！")};
    db::inTransaction(conn(), [&] {
        conn().exec("update [积分设置] set [启用积分]=:qyjf,[推荐奖励]=:tjjl,[推荐分数]=:tjfs,[消费积分]=:xfjf,"
                    "[累计积分]=:ljjf,[积分规则]=:jfgz",
                    {{"qyjf", input.enabled},
                     {"tjjl", input.referralOn},
                     {"tjfs", *referral},
                     {"xfjf", money(input.base)},
                     {"ljjf", money(input.accumulated)},
                     {"jfgz", input.rule}});
    });
    return std::nullopt;
}

// ---- reminder settings ----

std::optional<Refusal<ReminderBox>> SaveReminderSettings(const ReminderSettingsInput& input)
{
    // The text is kept besides the number because it is also put into the reminder's wording;
    // without the "0" an empty box would give a sentence with no number in it.
    const QString days = input.days.isEmpty() ? QStringLiteral("0") : input.days;
    const auto n = readWhole(days, 0);
    if (!n) return Refusal<ReminderBox>{ReminderBox::Days, QStringLiteral("生日提醒天数不是有效的整数！")};
    // Both updates share a transaction so that the number of days and the shown text cannot part.
    // Typing 7 stores 7 in [生日提醒天数] and "生日前7天" in the birthday reminders.
    db::inTransaction(conn(), [&] {
        conn().exec("update [提醒项目] set [生日提醒]=:srtx,[余额提醒]=:yetx,[每日提醒]=:mrtx,[生日提醒天数]=:srts,"
                    "[余额提醒金额]=:yeje",
                    {{"srtx", input.birthday},
                     {"yetx", input.lowBalance},
                     {"mrtx", input.daily},
                     {"srts", *n},
                     {"yeje", money(input.lowBalanceAmount)}});
        conn().exec("update [事件提醒] set [提醒时间]=:txsj where [提醒方式]=:txfs",
                    {{"txsj", QStringLiteral("生日前") + days + QStringLiteral("天")},
                     {"txfs", QStringLiteral("5:生日提醒")}});
    });
    return std::nullopt;
}

// ---- points goods and gift goods ----

std::optional<GoodsFacts> ReadGoodsFacts(const QString& code)
{
    // An unknown code gives an empty optional, which a caller can tell from goods whose fields are
    // blank.
    db::Dataset* q = vekoralDMForm->ADOQ_spbhxx;
    q->close();
    q->setParam("spbh", code);
    q->open();
    std::optional<GoodsFacts> out;
    if (!q->isEmpty())
        out = GoodsFacts{q->field("商品编号").asString(), q->field("商品名称").asString(),
                         q->field("规格型号").asString(), q->field("单位").asString(),
                         q->field("生产厂商").asString(), q->field("颜色").asString(),
                         q->field("备注").asString(),     q->field("库存数量").asFloat()};
    q->close();
    return out;
}

namespace {

// Only the fields that both goods tables store; maker, remark and stock are left out. Each caller
// adds its own points parameter, and the gift also its warehouse.
db::Params goodsParams(const GoodsFacts& g)
{
    return {{"spbh", g.code}, {"spmc", g.name}, {"dw", g.unit}, {"ggxh", g.model}, {"ys", g.colour}};
}

} // namespace

// For an existing row only the points are written and `goods` is ignored, so the name and unit
// copied at the insert stay even if the goods themselves have changed since.
std::optional<Refusal<GoodsPointsBox>> SavePointsGoods(const GoodsFacts& goods, const QString& points,
                                                       std::optional<qint64> key)
{
    const auto perUnit = readDecimal(points, 0);
    if (!perUnit) return Refusal<GoodsPointsBox>{GoodsPointsBox::Points, QStringLiteral("积分不是有效的数字！")};
    if (const auto range = outOfRange(*perUnit, MaxPointsPerPiece, QStringLiteral("积分")))
        return Refusal<GoodsPointsBox>{GoodsPointsBox::Points, *range};
    db::inTransaction(conn(), [&] {
        if (!key) {
            db::Params p = goodsParams(goods);
            p["mjjf"] = *perUnit;
            conn().exec("insert into [积分商品] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[每件积分]) "
                        "values(:spbh,:spmc,:dw,:ggxh,:ys,:mjjf)",
                        p);
        } else {
            conn().exec("update [积分商品] set [每件积分]=:mjjf where [编号]=:bh", {{"mjjf", *perUnit}, {"bh", *key}});
        }
    });
    return std::nullopt;
}

// Follows SavePointsGoods, with the points going to [所需积分]. The warehouse can be changed later too
// and is trimmed on both paths, so the same name is stored in the same form.
std::optional<Refusal<GoodsPointsBox>> SaveGiftGoods(const GoodsFacts& goods, const QString& points,
                                                     const QString& warehouse, std::optional<qint64> key)
{
    const auto perUnit = readDecimal(points, 0);
    if (!perUnit) return Refusal<GoodsPointsBox>{GoodsPointsBox::Points, QStringLiteral("积分不是有效的数字！")};
    if (const auto range = outOfRange(*perUnit, MaxPointsPerPiece, QStringLiteral("积分")))
        return Refusal<GoodsPointsBox>{GoodsPointsBox::Points, *range};
    db::inTransaction(conn(), [&] {
        if (!key) {
            db::Params p = goodsParams(goods);
            p["sxjf"] = *perUnit;
            p["chck"] = warehouse.trimmed();
            conn().exec("insert into [兑换商品] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[所需积分],[出货仓库]) "
                        "values(:spbh,:spmc,:dw,:ggxh,:ys,:sxjf,:chck)",
                        p);
        } else {
            conn().exec("update [兑换商品] set [所需积分]=:sxjf,[出货仓库]=:chck where [编号]=:bh",
                        {{"sxjf", *perUnit}, {"chck", warehouse.trimmed()}, {"bh", *key}});
        }
    });
    return std::nullopt;
}

// The key is the [编号] of the points row, not the goods code, and the goods in [商品信息] are not
// touched.
void DeletePointsGoods(qint64 key)
{
    db::inTransaction(conn(), [&] { conn().exec("delete from [积分商品] where [编号]=:bh", {{"bh", key}}); });
}

void DeleteGiftGoods(qint64 key)
{
    db::inTransaction(conn(), [&] { conn().exec("delete from [兑换商品] where [编号]=:bh", {{"bh", key}}); });
}

} // namespace members

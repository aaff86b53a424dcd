/*
 * Turns the entry dialog's input into a member row and the rows that go with it, and reads and
 * deletes them. AddMember and ChangeMember first run checkBoxes on the raw text, which also yields
 * the parsed points and dates, and reach the database only when it refuses nothing. Each then
 * works in one transaction and looks the card up through ReadMember before its first write. A
 * returned Refusal names the box at fault, while std::nullopt means the save went through.
 */
#include "members/memberrecords.h"

#include "app/passwords.h"
#include "app/reminders.h"
#include "app/vekoraldmform.h"
#include "members/cardsettings.h"
#include "members/datasets.h"
#include "members/expiryreminders.h"
#include "members/numbers.h"
#include "members/points.h"
#include "members/topuprows.h"
#include "platform/dates.h"
#include "platform/db/transaction.h"

namespace members {

namespace {

using app::conn;

using db::money;

// A date box: blank is none (written as Null); anything else must be a date.
struct DateBox {
    bool ok = true;
    QVariant value;
};

DateBox readDateBox(const QString& text)
{
    if (text.trimmed().isEmpty()) return {true, QVariant()};
    const QDate d = dates::parseDate(text);
    if (!d.isValid()) return {false, QVariant()};
    return {true, d};
}

// The checks every save makes, in the order the dialog shows them.
std::optional<Refusal<MemberBox>> checkBoxes(const MemberInput& in, qint64* points, DateBox* expiry, DateBox* birthday)
{
    using R = Refusal<MemberBox>;
    // The first failed check ends the function, so points, expiry and birthday can be relied on
    // only after a std::nullopt return.
    const QString card = in.card.trimmed();
    if (card.isEmpty()) return R{MemberBox::Card, QStringLiteral("会员卡号不能为空！")};
    if (in.name.trimmed().isEmpty()) return R{MemberBox::Name, QStringLiteral("会员姓名不能为空！")};
    // Both sides are trimmed, as is the text hashed later, so spaces around a password never
    // count.
    if (in.password.trimmed() != in.confirmation.trimmed())
        return R{MemberBox::Password, QStringLiteral("两次输入的会员密码不相同，请重新输入！"), true};
    if (in.level.trimmed().isEmpty()) return R{MemberBox::Level, QStringLiteral("会员卡级别不能为空！")};
    const auto p = readWhole(in.points, 0);
    if (!p) return R{MemberBox::Points, QStringLiteral("会员积分不是有效的整数！")};
    *points = *p;
    *expiry = readDateBox(in.expiry);
    if (!expiry->ok) return R{MemberBox::Expiry, QStringLiteral("有效日期不是有效的日期！")};
    *birthday = readDateBox(in.birthday);
    if (!birthday->ok) return R{MemberBox::Birthday, QStringLiteral("出生日期不是有效的日期！")};
    if (!in.referrer.trimmed().isEmpty() && in.referrer.trimmed() == card)
        return R{MemberBox::Referrer, QStringLiteral("会员不能做自己的介绍人！"), true};
    return std::nullopt;
}

QString job(const MemberInput& in)
{
    const QString j = in.job.trimmed();
    return j.isEmpty() ? JobNotGiven : j;
}

// The columns the entry dialog writes both when adding and when changing.
db::Params commonParams(const MemberInput& in, qint64 points, const DateBox& expiry, const DateBox& birthday)
{
    // These keys serve both the insert of AddMember and the update of ChangeMember, so a change
    // here has to be matched in both statements.
    return {{"hykh", in.card.trimmed()},
            {"czxm", in.name.trimmed()},
            {"hykjb", in.level.trimmed()},
            {"yhfs", in.scheme.trimmed()},
            {"hyjf", points},
            {"dqzt", in.state.trimmed()},
            {"sfyj", in.hasExpiry},
            {"yxrq", expiry.value},
            {"zdsj", in.autoUpgrade},
            {"bz", in.remark.trimmed()},
            {"csrq", birthday.value},
            {"dwzy", job(in)},
            {"lxdh", in.phone.trimmed()},
            {"dzyj", in.email.trimmed()},
            {"lxdz", in.address.trimmed()},
            {"qtxx", in.other.trimmed()},
            {"jsr", in.referrer.trimmed()},
            {"hyzp", in.photo}};
}

} // namespace

QString birthdayRule(const QDate& birthday)
{
    // 5 March gives 0305, without the year; an invalid date gives an empty string.
    return birthday.isValid() ? birthday.toString("MMdd") : QString("");
}

std::optional<Member> ReadMember(const QString& card)
{
    // The query object is shared, so it is closed before it takes a new card and again once the
    // fields are copied. The result is a copy that callers can go on using while later statements
    // run.
    db::Dataset* q = vekoralDMForm->ADOQ_hykhxx;
    q->close();
    q->setParam("hykh", card);
    q->open();
    std::optional<Member> out;
    if (!q->isEmpty()) {
        Member m;
        m.card = q->field("会员卡号").asString();
        m.name = q->field("会员姓名").asString();
        m.level = q->field("会员卡级别").asString();
        // The stored hash, which ChangeMember writes back when the password is kept.
        m.password = q->field("会员密码").asString();
        m.scheme = q->field("优惠方式").asString();
        m.state = q->field("当前状态").asString();
        m.points = q->field("会员积分").asInteger();
        m.balance = q->field("卡内金额").asMoney();
        m.spent = q->field("累计消费").asMoney();
        m.visits = q->field("消费次数").asInteger();
        m.hasExpiry = q->field("是否永久").asBoolean();
        m.expiry = q->field("有效日期").asDate();
        m.autoUpgrade = q->field("自动升级").asBoolean();
        m.remark = q->field("备注").asString();
        m.birthday = q->field("出生日期").asDate();
        m.job = q->field("单位职业").asString();
        m.phone = q->field("联系电话").asString();
        m.email = q->field("电子邮件").asString();
        m.address = q->field("联系地址").asString();
        m.other = q->field("其它信息").asString();
        m.joined = q->field("加入日期").asDate();
        m.referrer = q->field("介绍人").asString();
        m.photo = q->field("会员照片").asString();
        m.tillRemark = q->field("备注信息").asString();
        out = m;
    }
    q->close();
    return out;
}

void DeleteMember(const QString& card)
{
    db::inTransaction(conn(), [&] {
        const db::Params hykh{{"hykh", card}};
        conn().exec("delete from [到期提醒] where [会员卡号]=:hykh", hykh);
        conn().exec("delete from [兑换商品记录] where [会员卡号]=:hykh", hykh);
        conn().exec("delete from [会员充值] where [会员卡号]=:hykh", hykh);
        // Bill lines are found by bill number, so they are deleted while the card's bills can
        // still be read; removing the bills first would leave no way to reach their lines.
        db::Dataset* bills = ADOQ_hygzd();
        bills->close();
        bills->setParam("hykh", card);
        bills->open();
        for (bills->first(); !bills->eof(); bills->next())
            conn().exec("delete from [会员挂帐单明细] where [挂单号]=:gdh", {{"gdh", bills->field("挂单号").asString()}});
        bills->close();
        conn().exec("delete from [会员挂帐单] where [会员卡号]=:hykh", hykh);
        conn().exec("delete from [事件提醒] where [会员卡号]=:hykh", hykh);
        // The member's documents go whole; a top-up header has no number, and
        // matching that would take the top-up settlements of every member.
        const db::Params hybh{{"hybh", card}};
        const QString numbers = "(select [单据号] from [单据汇总] where [会员编号]=:hybh and [单据号]<>'')";
        // Each of these three deletes runs the subquery again, so the rows of 单据汇总 must go after
        // them; otherwise the list of numbers would be empty and the details would stay.
        conn().exec("delete from [单据明细] where [单据号] in " + numbers, hybh);
        conn().exec("delete from [销售单据] where [单号] in " + numbers, hybh);
        conn().exec("delete from [会员结帐] where [单据号] in " + numbers, hybh);
        conn().exec("delete from [单据汇总] where [会员编号]=:hybh", hybh);
        conn().exec("delete from [会员信息] where [会员卡号]=:hykh", hykh);
    });
}

void RewardReferrer(const QString& referrer)
{
    const PointsSettings settings = ReadPointsSettings();
    if (!settings.referralOn) return;
    const std::optional<Member> r = ReadMember(referrer);
    // A referrer with 120 points and a reward of 50 gets 170. The update writes this total, not an
    // increment, so the points must not change between the read and the write.
    const qint64 points = (r ? r->points : 0) + settings.referralPoints;
    conn().exec("update [会员信息] set [会员积分]=:hyjf where [会员卡号]=:hykh", {{"hyjf", points}, {"hykh", referrer}});
    // r was read before the update, so r->points is the old total; the upgrade is given the new
    // one.
    if (r && r->autoUpgrade) UpgradeLevelByPoints(referrer, points, r->level, false);
}

std::optional<Refusal<MemberBox>> AddMember(const MemberInput& in, const QString& operatorName, const QDateTime& now)
{
    qint64 points = 0;
    DateBox expiry, birthday;
    if (auto r = checkBoxes(in, &points, &expiry, &birthday)) return r;
    // Zero passes and opens the card without a top-up.
    if (in.amount < Money())
        return Refusal<MemberBox>{MemberBox::Amount, QStringLiteral("开户金额不能是负数！")};
    const QString card = in.card.trimmed();

    return db::inTransaction(conn(), [&]() -> std::optional<Refusal<MemberBox>> {
        // The duplicate test comes before any write, so a refusal here leaves nothing to undo.
        if (ReadMember(card)) return Refusal<MemberBox>{MemberBox::Card, QStringLiteral("重复的会员卡号！")};

        // The opening amount earns the deposit bonus of a deposit scheme.
        const Money paid = in.amount;
        Money credited = paid;
        // With a rate of 1.2, 100 paid credits 120. A scheme of another kind, or a name that finds
        // none, credits just what was paid.
        if (const auto scheme = FindSchemeByName(in.scheme.trimmed()); scheme && scheme->kindNumber == 1)
            credited = Money::fromDouble(paid.toDouble() * scheme->rate);

        db::Params p = commonParams(in, points, expiry, birthday);
        // commonParams leaves out the password and the starting values of a new card; these six
        // fill the remaining placeholders of the insert.
        p["hymm"] = app::hashPassword(in.password.trimmed());
        p["knje"] = money(credited);
        p["ljxf"] = money(Money());
        p["xfcs"] = 0;
        p["jrrq"] = now.date();
        p["bzxx"] = QString("");
        conn().exec("insert into [会员信息] ([会员卡号],[会员姓名],[会员卡级别],[会员密码],[优惠方式],[会员积分],[当前状态],"
                    "[卡内金额],[累计消费],[消费次数],[是否永久],[有效日期],[自动升级],[备注],[出生日期],[单位职业],"
                    "[联系电话],[电子邮件],[联系地址],[其它信息],[加入日期],[介绍人],[会员照片],[备注信息]) "
                    "values(:hykh,:czxm,:hykjb,:hymm,:yhfs,:hyjf,:dqzt,:knje,:ljxf,:xfcs,:sfyj,:yxrq,:zdsj,:bz,:csrq,"
                    ":dwzy,:lxdh,:dzyj,:lxdz,:qtxx,:jrrq,:jsr,:hyzp,:bzxx)",
                    p);

        // Payment and bonus are recorded apart: for 100 paid and 120 credited, the history gets
        // 100 and 20, and the header 100. Without a payment neither row is written.
        if (paid != Money()) {
            InsertTopUpHistory(card, in.name.trimmed(), in.level.trimmed(), now, paid, credited - paid,
                               QStringLiteral("现金"), operatorName);
            InsertTopUpHeader(card, in.name.trimmed(), now.date(), paid, Money(), operatorName);
        }

        // The reminder row is written even without a birthday, with an empty 提醒格式, because
        // ChangeMember only updates this row and never inserts it. The day count becomes part of
        // the text, so 3 gives 生日前3天.
        const int days = app::readReminderSettings().birthdayDays;
        conn().exec("insert into [事件提醒] ([会员卡号],[会员姓名],[提醒状态],[提醒方式],[提醒格式],[提醒时间],[提醒内容],[联系结果]) "
                    "values(:hykh,:czxm,:txzt,:txfs,:txgs,:txsj,:txnr,:lxjg)",
                    {{"hykh", card},
                     {"czxm", in.name.trimmed()},
                     {"txzt", QStringLiteral("1:未联系")},
                     {"txfs", QStringLiteral("5:生日提醒")},
                     {"txgs", birthdayRule(birthday.value.toDate())},
                     {"txsj", QStringLiteral("生日前%1天").arg(days)},
                     {"txnr", QStringLiteral("生日提醒")},
                     {"lxjg", QString("")}});

        // The reward runs in the same transaction as the insert, so it is kept or lost together
        // with the new card.
        if (!in.referrer.trimmed().isEmpty()) RewardReferrer(in.referrer.trimmed());
        if (in.withExpiryDraft) WriteExpiryDraft(card);
        return std::nullopt;
    });
}

std::optional<Refusal<MemberBox>> ChangeMember(const MemberInput& in)
{
    qint64 points = 0;
    DateBox expiry, birthday;
    if (auto r = checkBoxes(in, &points, &expiry, &birthday)) return r;
    const QString card = in.card.trimmed();

    return db::inTransaction(conn(), [&]() -> std::optional<Refusal<MemberBox>> {
        // An update for a missing card would change no row and raise no error, so the card is read
        // first; the row also supplies the password to keep.
        const std::optional<Member> stored = ReadMember(card);
        if (!stored) return Refusal<MemberBox>{MemberBox::Card, QStringLiteral("该会员不存在！")};
        db::Params p = commonParams(in, points, expiry, birthday);
        // The stored value is already hashed and goes back as it is; hashing it again would stop
        // the member's password from matching.
        p["hymm"] = in.keepPassword ? stored->password : app::hashPassword(in.password.trimmed());
        // The balance is only shown here; top-ups, sales and transfers move it.
        conn().exec("update [会员信息] set [会员姓名]=:czxm,[会员卡级别]=:hykjb,[会员密码]=:hymm,[优惠方式]=:yhfs,"
                    "[会员积分]=:hyjf,[当前状态]=:dqzt,[是否永久]=:sfyj,[有效日期]=:yxrq,[自动升级]=:zdsj,[备注]=:bz,"
                    "[出生日期]=:csrq,[单位职业]=:dwzy,[联系电话]=:lxdh,[电子邮件]=:dzyj,[联系地址]=:lxdz,"
                    "[其它信息]=:qtxx,[介绍人]=:jsr,[会员照片]=:hyzp where [会员卡号]=:hykh",
                    p);
        // Only the birthday reminder changes; the card's other reminders keep their format.
        // Clearing the birthday empties the format but leaves the row, so a birthday entered later
        // still has a row to update.
        conn().exec("update [事件提醒] set [提醒格式]=:txgs where [会员卡号]=:hykh and [提醒方式]=:txfs",
                    {{"txgs", birthdayRule(birthday.value.toDate())},
                     {"hykh", card},
                     {"txfs", QStringLiteral("5:生日提醒")}});
        if (in.withExpiryDraft) WriteExpiryDraft(card);
        return std::nullopt;
    });
}

} // namespace members

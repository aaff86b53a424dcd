/*
 * Checks two independent things: dataset filters that compare a cell with a number or test it for
 * content, and the unpacking of gzip data. The filter test fills the member table with four cards
 * and runs a list of filters over one open dataset, comparing the card numbers left showing. The
 * gzip test packs a text with zlib itself and hands it to net::gunzip whole, halved and with a
 * bound too small.
 */
#include "app/vekoraldmform.h"
#include "platform/db/dataset.h"
#include "platform/db/dberror.h"
#include "platform/net/httpclient.h"
#include "testshop.h"

#include <gtest/gtest.h>
#include <zlib.h>

using db::Filter;

namespace {

QStringList cards(db::Dataset* ds)
{
    QStringList out;
    for (int r = 0; r < ds->recordCount(); ++r) out << ds->value(r, "会员卡号").toString();
    return out;
}

} // namespace

TEST(DatasetFilter, ComparisonsReadTheCellAsANumber)
{
    TestShop shop;
    auto& c = shop.conn();
    // Removes the card the shop starts with, so that A to D are the only possible answers.
    c.exec("delete from [会员信息]");
    // Points as numbers, a balance of 0 and below, a text column holding digits and a null.
    for (const auto& [card, points, balance, phone] :
         {std::tuple{"A", 99, -0.01, QVariant("13800138000")}, {"B", 100, 0.0, QVariant("")},
          {"C", 1000, 12.5, QVariant()}, {"D", 5, -30.0, QVariant(" ")}})
        c.exec("insert into [会员信息] ([会员卡号],[会员积分],[卡内金额],[联系电话]) values(:k,:p,:b,:t)",
               {{"k", card}, {"p", points}, {"b", balance}, {"t", phone}});
    // Puts 99, 100, 1000 and 5 into a text column. Compared as texts 100 comes before 99, so only
    // a numeric comparison finds B and C above 99.
    c.exec("update [会员信息] set [会员姓名]=cast([会员积分] as text)");
    db::Dataset* ds = vekoralDMForm->dataset("filtertest", "select * from [会员信息] order by [会员卡号]");
    ds->open();
    using C = Filter::Compare;
    struct Case {
        const char* what;
        Filter filter;
        QStringList cards;
    };
    const QList<Case> cases = {
        {"points above 100", Filter().compare("会员积分", C::Greater, 100), {"C"}},
        {"points at least 100", Filter().compare("会员积分", C::GreaterOrEqual, 100), {"B", "C"}},
        {"points equal 99", Filter().compare("会员积分", C::Equal, 99), {"A"}},
        {"points below 100", Filter().compare("会员积分", C::Less, 100), {"A", "D"}},
        {"points other than 100", Filter().compare("会员积分", C::NotEqual, 100), {"A", "C", "D"}},
        {"a null is no number, not even unequal", Filter().compare("联系电话", C::NotEqual, 0), {"A"}},
        {"a debt", Filter().compare("卡内金额", C::Less, 0), {"A", "D"}},
        {"no debt, 0 included", Filter().compare("卡内金额", C::GreaterOrEqual, 0), {"B", "C"}},
        {"digits in a text column", Filter().compare("会员姓名", C::Greater, 99), {"B", "C"}},
        {"not empty: a blank counts, null and '' do not", Filter().notEmpty("联系电话"), {"A", "D"}},
        {"joined by and", Filter(Filter::Join::And).compare("卡内金额", C::Less, 0).contains("会员卡号", "d"), {"D"}},
        {"a quote is a plain character", Filter().contains("会员卡号", "'"), {}},
    };
    for (const Case& k : cases) {
        ds->setFilter(k.filter);
        ds->setFiltered(true);
        // For the phone other than 0 only A is left: an empty text, a null and a blank are not
        // numbers and fail even NotEqual.
        EXPECT_EQ(cards(ds), k.cards) << k.what;
        ds->setFiltered(false);
    }
    ds->setFilter(Filter().compare("没有的列", C::Less, 1));
    EXPECT_THROW(ds->setFiltered(true), db::DbError);
}

TEST(Gunzip, InflatesAWholeStreamAndRefusesABrokenOne)
{
    const QByteArray text = QByteArray("<returnsms><message>ok</message></returnsms>").repeated(500);
    z_stream zs{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound() gives the largest size the packed data can reach, so one deflate() call with
    // Z_FINISH is enough.
    QByteArray packed(int(deflateBound(&zs, uLong(text.size()))), '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.constData()));
    zs.avail_in = uInt(text.size());
    zs.next_out = reinterpret_cast<Bytef*>(packed.data());
    zs.avail_out = uInt(packed.size());
    deflate(&zs, Z_FINISH);
    // total_out is read before deflateEnd() releases the stream, and the unused tail is cut off.
    packed.resize(qsizetype(zs.total_out));
    deflateEnd(&zs);

    EXPECT_EQ(net::gunzip(packed), text);
    // Half a stream gives no result at all, not the part that could be unpacked.
    EXPECT_FALSE(net::gunzip(packed.left(packed.size() / 2)));
    EXPECT_FALSE(net::gunzip("plain text, not gzip"));
    // The text is 44 bytes repeated 500 times, 22,000 in all, well over the 1000 allowed.
    EXPECT_FALSE(net::gunzip(packed, 1000)) << "beyond the bound";
}

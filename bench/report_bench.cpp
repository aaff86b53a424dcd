// The goods list print of the goods hub over 20,000 goods: laying the
// report out, against its floor, the same texts put into positioned page
// items by a plain loop; and the memory a printed page holds, against the
// same floor. The two alternate in one run.
//
//   build/bench/report_bench [rounds]

#include "app/schema.h"
#include "app/vekoraldmform.h"
#include "basedata/spxxszreportform.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"
#include "platform/report/format.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The form the preparation tool writes: a raw key in hex.
const QString BenchKey = QStringLiteral("8f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0");

// Puts in 20,000 goods whose values follow from i: 1000 gives SP001000, name number 23 (1000 %
// 977), 300ml (120 + 6 * 30) and a stock of 0.
void fillShop(db::Connection& conn)
{
    // One transaction around the loop, as each insert would otherwise commit on its own.
    db::Transaction tx(conn);
    for (int i = 0; i < 20000; ++i) {
        conn.exec("insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[预设进价],"
                  "[预设售价],[成本价],[库存数量],[生产厂商]) values "
                  "(:b,:n,'盒',:g,'白','否',1,12.5,19.9,12.5,:q,'某某母婴用品厂')",
                  {{"b", QStringLiteral("SP%1").arg(i, 6, 10, QChar('0'))},
                   {"n", QStringLiteral("婴儿奶瓶%1号").arg(i % 977)},
                   {"g", QStringLiteral("%1ml").arg(120 + i % 7 * 30)},
                   {"q", i % 50}});
    }
    tx.commit();
}

// Bytes in heap blocks handed out and not yet freed, so the difference of two readings is what the
// code between them still holds.
size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// The floor: the detail texts of the print put into boxed items, rowsPerPage to a page.
report::Document plainItems(db::Dataset* list, int rowsPerPage)
{
    static const char* const columns[] = {"商品编号", "商品名称", "单位", "预设进价", "预设售价",
                                          "库存数量", "规格型号", "颜色",   "生产厂商"};
    // Field positions are looked up once here, so the loop below reads each cell by number and not
    // by name.
    int index[9];
    for (int c = 0; c < 9; ++c) index[c] = list->fieldIndex(QString::fromUtf8(columns[c]));
    report::Document doc;
    for (int r = 0; r < list->recordCount(); ++r) {
        // rowsPerPage must be above zero. With 40 to a page, row 85 opens no page: it is the sixth
        // row of the third, at 20 + 5 * 5 = 45.
        if (r % rowsPerPage == 0) {
            doc.pages.emplace_back();
            doc.pages.back().size = QSizeF(210, 297);
            // Room for the full page at once, so the vector neither regrows while timed nor keeps
            // spare capacity that would count as page memory.
            doc.pages.back().items.reserve(size_t(rowsPerPage) * 9);
        }
        const double top = 20 + (r % rowsPerPage) * 5.0;
        for (int c = 0; c < 9; ++c) {
            report::PageItem item;
            item.rect = QRectF(10 + c * 21.0, top, 21, 5);
            item.text = list->value(r, index[c]).toString();
            item.frame = report::Frame::box();
            doc.pages.back().items.push_back(std::move(item));
        }
    }
    return doc;
}

// Sorts its own copy, leaving the caller's figures in round order. The list must not be empty; an
// even count gives the upper of the two middle values.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts need a GUI application; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // At least three rounds are run; an argument that is no number reads as 0 and so also gives
    // three.
    const int rounds = argc > 1 ? std::max(3, atoi(argv[1])) : 9;

    QTemporaryDir dir;
    const QString path = dir.path() + "/data/vekor.wod";
    app::createDatabaseFile(path, BenchKey, "1234");
    vekoralDMForm = new TvekoralDMForm();
    vekoralDMForm->mainADOC->open(path, BenchKey);
    fillShop(*vekoralDMForm->mainADOC);
    db::Dataset* list = vekoralDMForm->ADODS_spxx;
    // Opened once the goods are committed; the print and the floor both read this one dataset.
    list->open();
    TspxxszreportForm print;
    print.setDataset(list);
    print.setLabel("QRLabel3", report::printTimeText());
    print.setLabel("QRLabel12", report::recordCountText(list));

    int pages = 0, items = 0, floorPages = 0;
    std::vector<double> layoutMs, floorMs, pageBytes, floorPageBytes;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        // Free heap goes back to the system before each side's turn, outside the clock, so neither
        // starts on memory the other left behind.
        malloc_trim(0);
        size_t before = heapInUse();
        t.start();
        {
            const report::Document doc = print.layout();
            layoutMs.push_back(t.nsecsElapsed() / 1e6);
            pages = doc.pageCount();
            items = 0;
            for (const report::Page& p : doc.pages) items += int(p.items.size());
            // Read while doc is still alive; the block's end then frees it, before the floor takes
            // its own starting figure.
            pageBytes.push_back(double(heapInUse() - before) / pages);
        }
        // Rounded up, so the floor fills no more pages than the print: 20,000 goods on 417 pages
        // give 48 rows each.
        const int rowsPerPage = (list->recordCount() + pages - 1) / pages;
        malloc_trim(0);
        before = heapInUse();
        t.restart();
        {
            const report::Document doc = plainItems(list, rowsPerPage);
            floorMs.push_back(t.nsecsElapsed() / 1e6);
            floorPages = doc.pageCount();
            floorPageBytes.push_back(double(heapInUse() - before) / floorPages);
        }
    }
    std::printf("goods list print, %d goods, %d pages (%d items), %d rounds\n", list->recordCount(), pages, items, rounds);
    std::printf("  layout:          median %8.1f ms   plain items: median %8.1f ms   ratio %.2f\n", median(layoutMs),
                median(floorMs), median(layoutMs) / median(floorMs));
    // Each side is divided by its own page count, taken from the last round.
    std::printf("  per page:        %8.2f ms          plain items: %8.2f ms\n", median(layoutMs) / pages,
                median(floorMs) / floorPages);
    std::printf("  memory per page: median %8.1f kB   plain items: median %8.1f kB   ratio %.2f\n",
                median(pageBytes) / 1024, median(floorPageBytes) / 1024, median(pageBytes) / median(floorPageBytes));
    // Deleted while dir still stands, since its destructor removes the folder holding the
    // database.
    delete vekoralDMForm;
    return 0;
}

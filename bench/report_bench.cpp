// The goods list print over 2,000 goods: laying the report out, and laying
// it out and writing it to a PDF file; each reports the pages it made.

#include "app/schema.h"
#include "app/vekoraldmform.h"
#include "platform/db/dataset.h"
#include "platform/db/transaction.h"
#include "platform/report/listreport.h"
#include "platform/ui/painting.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The form the preparation tool writes: a raw key in hex.
const QString BenchKey = QStringLiteral("8f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0");

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

TvekoralDMForm* shop()
{
    static TvekoralDMForm* dm = [] {
        const QString path = folder().path() + "/data/vekor.wod";
        app::createDatabaseFile(path, BenchKey, "1234");
        auto* m = new TvekoralDMForm();
        m->mainADOC->open(path, BenchKey);
        db::Transaction tx(*m->mainADOC);
        for (int i = 0; i < 2000; ++i) {
            m->mainADOC->exec(
                "insert into [商品信息] ([商品编号],[商品名称],[单位],[规格型号],[颜色],[禁用],[类别编号],[预设进价],"
                "[预设售价],[成本价],[库存数量],[生产厂商]) values "
                "(:b,:n,'盒',:g,'白','否',1,12.5,19.9,12.5,:q,'某某母婴用品厂')",
                {{"b", QStringLiteral("SP%1").arg(i, 6, 10, QChar('0'))},
                 {"n", QStringLiteral("婴儿奶瓶%1号").arg(i % 977)},
                 {"g", QStringLiteral("%1ml").arg(120 + i % 7 * 30)},
                 {"q", i % 50}});
        }
        tx.commit();
        m->ADODS_spxx->open();
        return m;
    }();
    return dm;
}

// The goods list as the goods hub prints it.
report::Report& goodsList()
{
    static report::Report r;
    static const bool built = [] {
        report::ListLayout l;
        l.caption = "商品基本信息";
        l.title = "商品基本信息";
        l.rightLabel = "QRLabel3";
        l.countLabel = "QRLabel12";
        l.columns = {{"商品编号", "商品编号", 20},   {"商品名称", "商品名称", 36}, {"单位", "单位", 12},
                     {"进价", "预设进价", 18, "0.00", Qt::AlignRight},
                     {"售价", "预设售价", 18, "0.00", Qt::AlignRight},
                     {"库存数量", "库存数量", 20, {}, Qt::AlignRight, "库存合计：", true},
                     {"规格型号", "规格型号", 20}, {"颜色", "颜色", 12}, {"生产厂商", "生产厂商", 34}};
        report::buildList(r, l);
        r.setDataset(shop()->ADODS_spxx);
        r.setLabel("QRLabel3", report::printTimeText());
        r.setLabel("QRLabel12", report::recordCountText(shop()->ADODS_spxx));
        return true;
    }();
    Q_UNUSED(built);
    return r;
}

void LayOut2000Rows(benchmark::State& state)
{
    int pages = 0;
    for (auto _ : state) pages = goodsList().layout().pageCount();
    state.counters["pages"] = pages;
}
BENCHMARK(LayOut2000Rows)->Unit(benchmark::kMillisecond)->MinTime(2);

void LayOutAndWritePdf2000Rows(benchmark::State& state)
{
    const QString path = folder().path() + "/goods.pdf";
    int pages = 0;
    for (auto _ : state) {
        const report::Document doc = goodsList().layout();
        pages = doc.pageCount();
        if (!report::writePdf(doc, path)) state.SkipWithError("the PDF could not be written");
    }
    state.counters["pages"] = pages;
    state.counters["pdf_kB"] = double(QFileInfo(path).size()) / 1024.0;
}
BENCHMARK(LayOutAndWritePdf2000Rows)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char** argv)
{
    // Fonts and the PDF writer need a GUI application; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    shop();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

/*
 * Drives the print preview windows and the two small choice dialogs as an operator would, by
 * clicking their buttons and reading the resulting state. Preview tests build a paged document,
 * open a window on it, then page, zoom, close or print. Dialogs and messages go through a scripted
 * hook, whose handlers must be registered before the call that opens the window, because that call
 * does not return until the window closes. Printing is directed to PDF files, and a fake spooler
 * supplies the queue and job states that decide which message appears.
 */
#include "app/bcxwform.h"
#include "app/ceclform.h"
#include "app/printspooler.h"
#include "app/reportform.h"
#include "app/vekoraldmform.h"
#include "app/wolapreview.h"
#include "platform/db/dataset.h"
#include "platform/ui/pageview.h"
#include "scriptedhook.h"
#include "startup.h"
#include "testshop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A report of `pages` pages: one row per page on a paper just tall enough.
report::Document pagedDocument(int pages)
{
    report::Document doc;
    doc.caption = "测试";
    for (int i = 0; i < pages; ++i) {
        report::Page p;
        // A4 in millimetres; the fitting checks further down multiply the same 210 and 297 by
        // pixelsPerMm.
        p.size = QSizeF(210, 297);
        report::PageItem t;
        t.rect = QRectF(10, 10, 100, 6);
        t.text = QStringLiteral("第%1页的内容").arg(i + 1);
        p.items.push_back(t);
        doc.pages.push_back(p);
    }
    return doc;
}

// A layout form of the kind the subsystems define: bands in the constructor.
class TtestreportForm : public app::ReportForm {
public:
    TtestreportForm() : app::ReportForm("testreportForm", "测试清单")
    {
        report::ListLayout l;
        l.title = "仓库信息";
        // This name is the handle for the label later: setLabel fills it and find looks it up on
        // the finished page.
        l.rightLabel = "QRLabel2";
        l.columns = {{"仓库名称", "仓库名称", 40}, {"负责人", "负责人"}};
        buildList(l);
    }
};

void flushDeletes()
{
    // Objects released with deleteLater wait for an event loop, which these tests do not run, so
    // their deletion is forced here; nullptr means for whichever object it is pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct PreviewTest : ::testing::Test {
    // Previews are not modal and outlive the call that shows them, so they are closed here;
    // otherwise they would turn up in the next test's openPreviews list.
    void TearDown() override { TWolaPreview::closeAll(); }
};

} // namespace

TEST_F(PreviewTest, OpensMaximizedAtTwoThirdsOnPageOneWithItsHints)
{
    TWolaPreview* p = app::ShowReportPreview(pagedDocument(3));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), "打印预览");
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(p->isModal());
    EXPECT_EQ(p->TrackBar1->value(), 33);
    // The zoom percentage is twice the slider position: 33 gives 66, and the slider's 100 gives
    // 200.
    EXPECT_EQ(p->QRPreview1->zoom(), 66);
    EXPECT_EQ(p->QRPreview1->pageNumber(), 1);
    EXPECT_EQ(p->QRPreview1->pageCount(), 3);
    const QList<QPair<QWidget*, QString>> hints = {
        {p->ToolButton1, "按页面高度显示"}, {p->ToolButton2, "按页面宽度显示"}, {p->ToolButton3, "按实际大小显示"},
        {p->TrackBar1, "任意比例调节"},     {p->ToolButton5, "第一页"},         {p->ToolButton6, "前一页"},
        {p->ToolButton7, "后一页"},         {p->ToolButton8, "最后一页"},       {p->ToolButton10, "打印机和页面设置"},
        {p->ToolButton11, "打印"}};
    for (const auto& [w, hint] : hints) EXPECT_EQ(w->toolTip(), hint) << w->objectName().toStdString();
    EXPECT_EQ(p->BitBtn1->text(), "关闭");
}

TEST_F(PreviewTest, PagingStopsAtTheFirstAndTheLastPage)
{
    TWolaPreview* p = app::ShowReportPreview(pagedDocument(3));
    auto page = [p] { return p->QRPreview1->pageNumber(); };
    // Already on page 1, so going back must leave the number alone rather than reach 0. The clicks
    // that follow do the same at page 3, the upper end.
    p->ToolButton6->click();
    EXPECT_EQ(page(), 1);
    p->ToolButton5->click();
    EXPECT_EQ(page(), 1);
    p->ToolButton7->click();
    EXPECT_EQ(page(), 2);
    p->ToolButton8->click();
    EXPECT_EQ(page(), 3);
    p->ToolButton7->click();
    EXPECT_EQ(page(), 3);
    p->ToolButton8->click();
    EXPECT_EQ(page(), 3);
    p->ToolButton6->click();
    EXPECT_EQ(page(), 2);
    p->ToolButton5->click();
    EXPECT_EQ(page(), 1);

    // A report without pages leaves every button harmless.
    TWolaPreview* empty = app::ShowReportPreview(report::Document{});
    for (QToolButton* b : {empty->ToolButton5, empty->ToolButton6, empty->ToolButton7, empty->ToolButton8})
        b->click();
    // Page numbers start at 1, so 0 stands for having no page at all.
    EXPECT_EQ(empty->QRPreview1->pageNumber(), 0);
    // Grabbing forces a paint, which runs the drawing code with no page to draw.
    empty->grab();
}

TEST_F(PreviewTest, ZoomFollowsTheSliderAndTheButtonsDownToNothing)
{
    TWolaPreview* p = app::ShowReportPreview(pagedDocument(1));
    // A window wider than high makes height the tighter limit for an upright page. At 900 pixels
    // high an A4 page is at most about 636 wide (900 * 210 / 297), leaving room for the width fit
    // to enlarge it.
    p->resize(1200, 900);
    p->TrackBar1->setValue(0);
    EXPECT_EQ(p->QRPreview1->zoom(), 0);
    EXPECT_FALSE(p->grab().isNull());   // draws no page, and does not fall over
    p->TrackBar1->setValue(100);
    EXPECT_EQ(p->QRPreview1->zoom(), 200);
    p->ToolButton3->click();
    EXPECT_EQ(p->QRPreview1->zoom(), 100);

    // Fitting the height shows the whole page; fitting the width makes it wider still.
    p->ToolButton1->click();
    const int fit = p->QRPreview1->zoom();
    const QSize room = p->QRPreview1->viewport()->size();
    EXPECT_GT(fit, 0);
    // Zoom is a whole percentage, so fitting has to round down: a page even slightly larger than
    // the viewport breaks these limits.
    EXPECT_LE(297 * p->QRPreview1->pixelsPerMm(), room.height());
    EXPECT_LE(210 * p->QRPreview1->pixelsPerMm(), room.width());
    p->ToolButton2->click();
    EXPECT_GT(p->QRPreview1->zoom(), fit);
    // Height is deliberately unchecked here, since a page fitted to the width may run below the
    // viewport.
    EXPECT_LE(210 * p->QRPreview1->pixelsPerMm(), room.width());
}

TEST_F(PreviewTest, EachPreviewIsItsOwnWindowFreedWhenClosed)
{
    TWolaPreview* a = app::ShowReportPreview(pagedDocument(1));
    TWolaPreview* b = app::ShowReportPreview(pagedDocument(2));
    // The list keeps the order of opening, and lastPreview is its newest entry.
    EXPECT_EQ(TWolaPreview::openPreviews(), QList<TWolaPreview*>({a, b}));
    EXPECT_EQ(TWolaPreview::lastPreview(), b);
    // QPointer turns null when its object is destroyed, so deletion can be tested without touching
    // the raw pointers, which dangle by then.
    QPointer<TWolaPreview> ga(a), gb(b);
    a->BitBtn1->click();
    b->close();   // the close box
    // A closed window leaves the list at once, before flushDeletes carries out its deletion.
    EXPECT_TRUE(TWolaPreview::openPreviews().isEmpty());
    flushDeletes();
    EXPECT_TRUE(ga.isNull());
    EXPECT_TRUE(gb.isNull());
}

TEST_F(PreviewTest, ShowsTheReportAsItStoodWhenPreviewed)
{
    TestShop shop;
    TtestreportForm form;
    // No row is inserted, so the test relies on the shop's own warehouse, "主仓库", to fill the
    // single page.
    auto* ds = vekoralDMForm->dataset("test_ck", "select * from [仓库]");
    ds->open();
    form.setDataset(ds);
    form.setLabel("QRLabel2", "打印时间：2026-01-02 03:04:05    ");
    TWolaPreview* p = form.preview();
    ASSERT_EQ(TWolaPreview::lastPreview(), p);

    // The caller may close its list and print something else; the preview keeps its pages.
    ds->close();
    // Changed after the preview was made: a preview still tied to the form would now show this
    // text, and one tied to the dataset would have lost its rows.
    form.setLabel("QRLabel2", "别的");
    const report::Document& doc = p->document();
    EXPECT_EQ(doc.caption, "测试清单");
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.pages[0].find("QRLabel1")->text, "仓库信息");
    // The four trailing spaces belong to the expected text, so labels must not be trimmed.
    EXPECT_EQ(doc.pages[0].find("QRLabel2")->text, "打印时间：2026-01-02 03:04:05    ");
    EXPECT_EQ(doc.pages[0].find("QRDBText1")->text, "主仓库");
}

TEST_F(PreviewTest, PrintsOnThePrinterSetUp)
{
    ScriptedHook hook;
    TWolaPreview* p = app::ShowReportPreview(pagedDocument(2));
    // The set-up dialog goes through the hook like every modal window, and leaves the printer as it was.
    p->ToolButton10->click();
    // No handler is registered, so the hook records the dialog and closes it unconfirmed; the A4
    // check below shows that this changes nothing.
    EXPECT_EQ(hook.modalsShown.size(), 1);
    EXPECT_EQ(p->printer()->pageLayout().fullRectPoints().size(), QPageSize(QPageSize::A4).sizePoints());

    QTemporaryDir dir;
    const QString path = dir.filePath("printed.pdf");
    // PDF output lets the test print without a device and read the result back.
    p->printer()->setOutputFormat(QPrinter::PdfFormat);
    p->printer()->setOutputFileName(path);
    p->ToolButton11->click();
    EXPECT_TRUE(hook.messages.empty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString pdf = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Counts page objects in the PDF source. The lookahead rejects "/Type /Pages", the node that
    // groups them, so a two-page report gives 2 and not 3.
    EXPECT_EQ(pdf.count(QRegularExpression("/Type\\s*/Page(?![s\\w])")), 2);

    // A printer that cannot start says so.
    p->printer()->setOutputFileName(dir.filePath("no/such/folder/x.pdf"));
    p->ToolButton11->click();
    // The successful print above added no message, so this one belongs to the failure.
    ASSERT_EQ(hook.messages.size(), 1u);
    EXPECT_EQ(hook.messages[0].icon, ui::Icon::Error);
}

TEST(SaveChoice, EachButtonAnswersAndTheCloseBoxLeavesNoAnswer)
{
    TbcxwForm dialog;
    EXPECT_EQ(dialog.windowTitle(), "系统提示");
    EXPECT_EQ(dialog.SaveChoice, 0);
    EXPECT_EQ(dialog.Label1->text(), "所选商品还未保存，是否保存？");
    ScriptedHook hook;
    struct Case {
        QPushButton* button;
        int choice;
    };
    // The null button stands for the close box. The pointers belong to the one dialog that is
    // shown again in each round.
    const Case cases[] = {{dialog.BitBtn1, 1}, {dialog.BitBtn2, 2}, {dialog.BitBtn3, 3}, {nullptr, 0}};
    for (const Case& c : cases) {
        dialog.Label1->setText("当前单据还未保存，是否保存？");
        // Cleared each round so that an old answer cannot pass for a new one: the round before the
        // close box leaves 3, and the close box must give 0.
        dialog.SaveChoice = 0;
        hook.onModal<TbcxwForm>([&c](TbcxwForm* d) {
            if (c.button) c.button->click();   // no button: the hook closes it like the close box
        });
        dialog.showModal();
        EXPECT_EQ(dialog.SaveChoice, c.choice);
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(dialog.BitBtn1->text(), "是");
    EXPECT_EQ(dialog.BitBtn2->text(), "否");
    EXPECT_EQ(dialog.BitBtn3->text(), "取消");
}

TEST(SaveChoice, PictureBlinksEvery600ms)
{
    TbcxwForm dialog;
    EXPECT_TRUE(dialog.Timer1->isActive());
    EXPECT_EQ(dialog.Timer1->interval(), 600);
    EXPECT_EQ(dialog.Image1->size(), QSize(32, 32));
    EXPECT_FALSE(dialog.Image1->pixmap().isNull());
    // A child of a hidden window reports itself invisible, so the dialog must be shown before the
    // picture's visibility means anything.
    dialog.show();
    const QPoint questionAt = dialog.Label1->pos();
    // The timer's handler is called directly, which saves waiting 600 ms: one call hides the
    // picture, the next brings it back.
    dialog.Timer1Timer();
    EXPECT_FALSE(dialog.Image1->isVisible());
    EXPECT_EQ(dialog.Label1->pos(), questionAt);   // the question does not jump
    dialog.Timer1Timer();
    EXPECT_TRUE(dialog.Image1->isVisible());
}

TEST(DifferenceChoice, OkTakesTheSelectedChoiceAndEveryWayOutLeavesNone)
{
    TceclForm dialog;
    EXPECT_EQ(dialog.windowTitle(), "差额处理");
    EXPECT_EQ(dialog.Label2->text(), "请在下面两项中对差额的处理做出选择：");
    EXPECT_EQ(dialog.DifferenceChoice, 0);
    ScriptedHook hook;
    enum class Way { OkFirst, OkSecond, Cancel, Escape, CloseBox };
    const std::pair<Way, int> cases[] = {
        {Way::OkFirst, 1}, {Way::OkSecond, 2}, {Way::Cancel, 0}, {Way::Escape, 0}, {Way::CloseBox, 0}};
    for (auto [way, expected] : cases) {
        dialog.Label1->setText("采购进货的实付金额小于应付金额，");
        dialog.RadioButton1->setText("该单据我方欠款5.0000元");
        dialog.RadioButton2->setText("该单据对我方优惠5.0000元");
        // Each round starts from the first choice, as the OkSecond round leaves the second one
        // selected in this reused dialog.
        dialog.RadioButton1->setChecked(true);
        // Cancel, Escape and the close box are expected to give 0, which proves something only if
        // the earlier 1 or 2 is cleared first.
        dialog.DifferenceChoice = 0;
        hook.onModal<TceclForm>([way](TceclForm* d) {
            switch (way) {
            case Way::OkFirst: d->BitBtn1->click(); break;
            case Way::OkSecond:
                d->RadioButton2->setChecked(true);
                d->BitBtn1->click();
                break;
            case Way::Cancel: d->BitBtn2->click(); break;
            case Way::Escape: QTest::keyClick(d, Qt::Key_Escape); break;
            // Nothing is clicked: the hook closes the dialog once the handler returns, which acts
            // as the close box.
            case Way::CloseBox: break;
            }
        });
        dialog.showModal();
        EXPECT_EQ(dialog.DifferenceChoice, expected) << int(way);
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_FALSE(dialog.RadioButton2->isChecked());   // selecting the first clears the second
}

TEST(DifferenceChoice, OkWithNeitherSelectedKeepsTheValue)
{
    TceclForm dialog;   // as made: no choice selected yet
    ScriptedHook hook;
    hook.onModal<TceclForm>([](TceclForm* d) { d->BitBtn1->click(); });
    // A value other than the initial 0 shows that OK without a selection writes nothing. A caller
    // reusing the dialog must therefore clear the field itself.
    dialog.DifferenceChoice = 2;
    dialog.showModal();
    EXPECT_EQ(dialog.DifferenceChoice, 2);
}

TEST(SharedDialogs, AreMadeOnceAtStartUp)
{
    TestShop shop(false);
    ScriptedHook hook;
    // Creates the shared dialogs behind the global pointers; the checks below would go through
    // null pointers if it failed, hence the ASSERT.
    ASSERT_EQ(startup::prepare(), 0);
    EXPECT_NE(bcxwForm, nullptr);
    EXPECT_NE(ceclForm, nullptr);
    EXPECT_EQ(bcxwForm->SaveChoice, 0);
    EXPECT_EQ(ceclForm->DifferenceChoice, 0);
    startup::teardown();
    // Teardown must reset the global as well as drop the dialog, so that later code can tell it is
    // gone.
    EXPECT_EQ(bcxwForm, nullptr);
}

TEST_F(PreviewTest, TheSetUpDialogSpeaksChineseAndConfirmsWithOk)
{
    ScriptedHook hook;
    TWolaPreview* p = app::ShowReportPreview(pagedDocument(1));
    QStringList buttons;
    // The texts are collected while the dialog is open, as its buttons may no longer exist after
    // the click returns.
    hook.onModal<QPrintDialog>([&](QPrintDialog* d) {
        for (QDialogButtonBox* box : d->findChildren<QDialogButtonBox*>())
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
    });
    p->ToolButton10->click();
    EXPECT_TRUE(buttons.contains("确定")) << buttons.join(" ").toStdString();
    EXPECT_TRUE(buttons.contains("取消")) << buttons.join(" ").toStdString();
}

TEST_F(PreviewTest, APdfChosenAfterAFailedPrintIsWhereTheNextPrintGoes)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed here: the failing print would print on it";
    ScriptedHook hook;
    TWolaPreview* p = app::ShowReportPreview(pagedDocument(2));
    // No printer: the first 打印 fails, and Qt's printer is left unable to take a new setting.
    p->ToolButton11->click();
    ASSERT_EQ(hook.messages.size(), 1u);
    EXPECT_EQ(hook.lastText(), "打印失败，请检查打印机和页面设置！");

    // The operator chooses printing to a PDF file in 打印机和页面设置, then 打印 again.
    QTemporaryDir dir;
    const QString path = dir.filePath("printed.pdf");
    hook.onModal<QPrintDialog>([&](QPrintDialog* d) {
        // Both children are found by the object names used inside Qt's own print dialog. If a name
        // is not there, the ASSERT leaves this handler and the dialog is not accepted.
        auto* printers = d->findChild<QComboBox*>("printers");
        ASSERT_NE(printers, nullptr);
        printers->setCurrentIndex(printers->count() - 1);   // the PDF file, after the printers
        auto* file = d->findChild<QLineEdit*>("filename");
        ASSERT_NE(file, nullptr);
        file->setText(path);
        d->accept();
    });
    p->ToolButton10->click();
    p->ToolButton11->click();
    // Still the one message from the first attempt: the second print had nothing to report.
    EXPECT_EQ(hook.messages.size(), 1u) << hook.lastText().toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
}

namespace {

// A spooler that sees a job on its queue once the print's file is written.
class FakeSpooler : public app::PrintSpooler {
public:
    QString file;
    // In order: the queue exists, it accepts jobs, it is stopped, and the reason text. The default
    // is a working queue with nothing to say.
    Queue state{true, true, false, {}};
    std::optional<JobState> printed;   // the job the print makes; none: it vanished
    QString sendingError;

    // A fixed name, which the expected messages quote.
    QString queueOf(const QPrinter&) const override { return QStringLiteral("收银台"); }
    Queue queue(const QString& name) override
    {
        asked << name;
        return state;
    }
    QList<Job> jobs(const QString&) override
    {
        // Job 7 is on the queue before and after printing, so the new job 8 has to be told apart
        // from it; taking the first entry would report Done for a failed print.
        QList<Job> out = {{7, JobState::Done}};
        // The file's existence is the sign that printing has happened. With no state set, job 8
        // does not appear and the print counts as vanished.
        if (printed && QFile::exists(file)) out.append({8, *printed});
        return out;
    }
    QString lastError() override { return sendingError; }
    QStringList asked;
};

} // namespace

TEST_F(PreviewTest, APrintTheSpoolerRefusesLosesOrHoldsIsTold)
{
    using State = app::PrintSpooler::JobState;
    const QString failed = "打印失败，请检查打印机和页面设置！";
    const QString waits = "打印机“收银台”已停止，打印任务在它的队列中等待，打印机恢复后才会打印！";
    struct Case {
        const char* what;
        app::PrintSpooler::Queue queue;
        std::optional<State> job;
        QString sendingError;
        QString message;   // empty: nothing said
        ui::Icon icon;
        // False for the queues that refuse or are missing: these must be detected before anything
        // is drawn, so no file may exist.
        bool painted;
    };
    // The detail after the main sentence comes from the queue's reason, or from lastError when the
    // job vanished. A refusal without a reason gets a sentence naming the printer. Waiting jobs in
    // a stopped queue and held jobs may still print, so they warn instead of reporting an error.
    // The icon of a silent case is not checked.
    const Case cases[] = {
        {"on its way", {true, true, false, {}}, State::Waiting, {}, {}, ui::Icon::Error, true},
        {"printed", {true, true, false, {}}, State::Done, {}, {}, ui::Icon::Error, true},
        {"refused queue", {true, false, false, "Rejecting Jobs"}, State::Done, {}, failed + "\nRejecting Jobs",
         ui::Icon::Error, false},
        {"refused without a word", {true, false, false, {}}, State::Done, {},
         failed + "\n打印机“收银台”不接受打印任务。", ui::Icon::Error, false},
        {"deleted queue", {false, false, false, "The printer or class does not exist."}, State::Done, {},
         failed + "\nThe printer or class does not exist.", ui::Icon::Error, false},
        {"vanished job", {true, true, false, {}}, std::nullopt, "No such file or directory",
         failed + "\nNo such file or directory", ui::Icon::Error, true},
        {"aborted job", {true, true, false, "Filter failed"}, State::Aborted, {}, failed + "\nFilter failed",
         ui::Icon::Error, true},
        {"held in a stopped queue", {true, true, true, "Paused"}, State::Waiting, {}, waits + "\nPaused",
         ui::Icon::Warning, true},
        {"held job", {true, true, false, {}}, State::Held, {}, waits, ui::Icon::Warning, true},
    };
    for (const Case& c : cases) {
        // A new hook for each case keeps the count of messages per case.
        ScriptedHook hook;
        QTemporaryDir dir;
        FakeSpooler spooler;
        spooler.file = dir.filePath("receipt.pdf");
        spooler.state = c.queue;
        spooler.printed = c.job;
        spooler.sendingError = c.sendingError;
        app::setPrintSpooler(&spooler);
        TWolaPreview* p = app::ShowReportPreview(pagedDocument(1));
        p->printer()->setOutputFormat(QPrinter::PdfFormat);
        p->printer()->setOutputFileName(spooler.file);
        p->ToolButton11->click();
        // The global points at a local object, so it is cleared before the spooler goes out of
        // scope, and ahead of the ASSERT below, which could leave the test early.
        app::setPrintSpooler(nullptr);
        // value(0) yields an empty string when the queue was not asked about, so the check fails
        // instead of crashing.
        EXPECT_EQ(spooler.asked.value(0), "收银台") << c.what;
        EXPECT_EQ(QFile::exists(spooler.file), c.painted) << c.what;
        if (c.message.isEmpty()) {
            EXPECT_TRUE(hook.messages.empty()) << c.what << ": " << hook.lastText();
            // This skips the close below; such previews stay open until TearDown closes them.
            continue;
        }
        ASSERT_EQ(hook.messages.size(), 1u) << c.what;
        EXPECT_EQ(hook.lastText(), c.message) << c.what;
        EXPECT_EQ(hook.messages[0].icon, c.icon) << c.what;
        EXPECT_EQ(hook.messages[0].title, "提示信息") << c.what;
        p->close();
    }
}


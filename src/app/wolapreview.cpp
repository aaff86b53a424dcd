/*
 * Shows a laid-out document in its own window, where it can be zoomed, paged and printed.
 * ShowReportPreview opens the window; the tool bar's slots pass zoom and page on to the page view,
 * whose pageChanged signal brings the page label up to date. The setup dialog and the print button
 * share one printer object, made on first need, so that what is chosen in the one holds for the
 * other. A list common to all previews records the open ones, and an event filter on the owner
 * moves a preview to another owner when its own is hidden.
 */
#include "app/wolapreview.h"

#include "app/printspooler.h"
#include "platform/report/report.h"
#include "platform/ui/form.h"
#include "platform/ui/messages.h"
#include "platform/ui/pageview.h"
#include "platform/ui/painting.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QKeyEvent>
#include <QScreen>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Pointers only, in the order of opening; it owns none of them. The constructor adds a preview,
// and closing or destroying it takes it out.
QList<TWolaPreview*>& open()
{
    static QList<TWolaPreview*> list;
    return list;
}

enum class Picture { FitHeight, FitWidth, ActualSize, First, Previous, Next, Last, Setup, Print };

// The tool buttons' pictures: a page with what the button does to it.
QIcon picture(Picture what)
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(50, 80, 120);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(235, 242, 250));
    // Fills a triangle whose point is `tip`; (dx, dy) runs from the middle of its base to the tip,
    // and the base is twice as wide as the head is long. With tip (4, 12) and (-4, 0) the base
    // corners are (8, 8) and (8, 16), a head pointing left.
    auto arrow = [&p, ink](QPointF tip, qreal dx, qreal dy) {
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip.x() - dx - dy, tip.y() - dy + dx);
        head.lineTo(tip.x() - dx + dy, tip.y() - dy - dx);
        head.closeSubpath();
        p.fillPath(head, ink);
    };
    switch (what) {
    case Picture::FitHeight:
        p.drawRect(QRectF(7, 2, 10, 20));
        p.drawLine(QPointF(12, 6), QPointF(12, 18));
        arrow({12, 4}, 0, -4);
        arrow({12, 20}, 0, 4);
        break;
    case Picture::FitWidth:
        p.drawRect(QRectF(2, 6, 20, 12));
        p.drawLine(QPointF(6, 12), QPointF(18, 12));
        arrow({4, 12}, -4, 0);
        arrow({20, 12}, 4, 0);
        break;
    case Picture::ActualSize: {
        p.drawRect(QRectF(3, 3, 18, 18));
        QFont f = p.font();
        f.setPixelSize(9);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(3, 3, 18, 18), Qt::AlignCenter, QStringLiteral("1:1"));
        break;
    }
    case Picture::First:
    case Picture::Last: {
        // Last is First mirrored about x = 12: the bar moves from 6 to 18, the tip from 8 to 16,
        // and the direction turns round.
        const bool first = what == Picture::First;
        const qreal bar = first ? 6 : 18;
        p.drawLine(QPointF(bar, 5), QPointF(bar, 19));
        arrow({first ? 8.0 : 16.0, 12}, first ? -8 : 8, 0);
        break;
    }
    case Picture::Previous: arrow({7, 12}, -9, 0); break;
    case Picture::Next: arrow({17, 12}, 9, 0); break;
    case Picture::Setup:
    case Picture::Print:
        p.drawRect(QRectF(7, 2, 10, 7));
        p.drawRoundedRect(QRectF(2, 8, 20, 10), 2, 2);
        p.drawRect(QRectF(7, 14, 10, 8));
        // Both buttons show the same printer; the dot tells Setup from Print.
        if (what == Picture::Setup) {
            p.setBrush(ink);
            p.drawEllipse(QPointF(18, 11), 1.5, 1.5);
        }
        break;
    }
    return QIcon(pm);
}

// A picture button whose word is its hint; text: the word shown beside it too.
QToolButton* toolButton(QToolBar* bar, const char* name, const QString& hint, Picture what, bool text = false)
{
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(hint);
    b->setToolTip(hint);
    b->setIcon(picture(what));
    b->setToolButtonStyle(text ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    bar->addWidget(b);
    return b;
}

} // namespace

// Qt::Window keeps the preview a window of its own although it has a parent. The document becomes
// shared and constant, so the page view and the printing work on the same pages.
TWolaPreview::TWolaPreview(report::Document doc, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , mDoc(std::make_shared<const report::Document>(std::move(doc)))
{
    setObjectName("WolaPreview");
    // A closed preview is deleted by Qt, so a pointer kept by a caller is no longer valid after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("打印预览"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    layout->addWidget(ToolBar1);

    ToolButton1 = toolButton(ToolBar1, "ToolButton1", QStringLiteral("按页面高度显示"), Picture::FitHeight);
    ToolButton2 = toolButton(ToolBar1, "ToolButton2", QStringLiteral("按页面宽度显示"), Picture::FitWidth);
    ToolButton3 = toolButton(ToolBar1, "ToolButton3", QStringLiteral("按实际大小显示"), Picture::ActualSize);
    TrackBar1 = new QSlider(Qt::Horizontal, ToolBar1);
    TrackBar1->setObjectName("TrackBar1");
    // The slider holds half the zoom percentage: its 0 to 100 stand for 0 to 200 per cent.
    TrackBar1->setRange(0, 100);
    TrackBar1->setToolTip(QStringLiteral("任意比例调节"));
    TrackBar1->setFixedWidth(120);
    ToolBar1->addWidget(TrackBar1);
    ToolBar1->addSeparator();
    ToolButton5 = toolButton(ToolBar1, "ToolButton5", QStringLiteral("第一页"), Picture::First);
    ToolButton6 = toolButton(ToolBar1, "ToolButton6", QStringLiteral("前一页"), Picture::Previous);
    ToolButton7 = toolButton(ToolBar1, "ToolButton7", QStringLiteral("后一页"), Picture::Next);
    ToolButton8 = toolButton(ToolBar1, "ToolButton8", QStringLiteral("最后一页"), Picture::Last);
    ToolBar1->addSeparator();
    ToolButton10 = toolButton(ToolBar1, "ToolButton10", QStringLiteral("打印机和页面设置"), Picture::Setup);
    ToolButton11 = toolButton(ToolBar1, "ToolButton11", QStringLiteral("打印"), Picture::Print, true);
    ToolBar1->addSeparator();
    PageLabel = new QLabel(ToolBar1);
    PageLabel->setObjectName("PageLabel");
    PageLabel->setContentsMargins(8, 0, 8, 0);
    ToolBar1->addWidget(PageLabel);
    BitBtn1 = new QPushButton(QStringLiteral("关闭"), ToolBar1);
    BitBtn1->setObjectName("BitBtn1");
    ToolBar1->addWidget(BitBtn1);

    QRPreview1 = new report::PageView(this);
    QRPreview1->setObjectName("QRPreview1");
    QRPreview1->setDocument(mDoc);
    layout->addWidget(QRPreview1, 1);

    connect(ToolButton1, &QToolButton::clicked, this, &TWolaPreview::ToolButton1Click);
    connect(ToolButton2, &QToolButton::clicked, this, &TWolaPreview::ToolButton2Click);
    connect(ToolButton3, &QToolButton::clicked, this, &TWolaPreview::ToolButton3Click);
    connect(TrackBar1, &QSlider::valueChanged, this, &TWolaPreview::TrackBar1Change);
    connect(ToolButton5, &QToolButton::clicked, this, &TWolaPreview::ToolButton5Click);
    connect(ToolButton6, &QToolButton::clicked, this, &TWolaPreview::ToolButton6Click);
    connect(ToolButton7, &QToolButton::clicked, this, &TWolaPreview::ToolButton7Click);
    connect(ToolButton8, &QToolButton::clicked, this, &TWolaPreview::ToolButton8Click);
    connect(ToolButton10, &QToolButton::clicked, this, &TWolaPreview::ToolButton10Click);
    connect(ToolButton11, &QToolButton::clicked, this, &TWolaPreview::ToolButton11Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TWolaPreview::BitBtn1Click);
    connect(QRPreview1, &report::PageView::pageChanged, this, &TWolaPreview::showPageNumber);

    // A third of the slider, 66 per cent, on page 1.
    TrackBar1->setValue(TrackBar1->maximum() / 3);
    // setValue has just moved the slider from 0 to 33 and so run this slot through its connection.
    // The direct call sets the zoom even for a starting value of 0, which would emit no change.
    TrackBar1Change();
    showPageNumber();
    open().append(this);
    followOwner();
}

TWolaPreview::~TWolaPreview()
{
    // Needed for a preview deleted without being closed, as closeAll does; after closeEvent the
    // entry is already gone and this does nothing.
    open().removeAll(this);
}

// The preview keeps ownership, and a failed print replaces the object, so ask again each time
// instead of keeping the pointer.
QPrinter* TWolaPreview::printer()
{
    if (!mPrinter) {
        mPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        report::preparePrinter(*mPrinter, *mDoc);
    }
    return mPrinter.get();
}

QList<TWolaPreview*> TWolaPreview::openPreviews()
{
    return open();
}

// The newest by opening, whichever window is in front now.
TWolaPreview* TWolaPreview::lastPreview()
{
    return open().isEmpty() ? nullptr : open().back();
}

void TWolaPreview::closeAll()
{
    // Works on a copy, because each destructor removes its entry from the list being walked.
    const QList<TWolaPreview*> all = open();
    for (TWolaPreview* p : all) delete p;
}

void TWolaPreview::ToolButton1Click()
{
    QRPreview1->zoomToFit();
}

void TWolaPreview::ToolButton2Click()
{
    QRPreview1->zoomToWidth();
}

void TWolaPreview::ToolButton3Click()
{
    QRPreview1->setZoom(100);
}

void TWolaPreview::TrackBar1Change()
{
    // Position 33 gives 66 per cent, 50 gives 100 and 100 gives 200.
    QRPreview1->setZoom(TrackBar1->value() * 2);
}

void TWolaPreview::ToolButton5Click()
{
    QRPreview1->setPageNumber(1);
}

void TWolaPreview::ToolButton6Click()
{
    // The bounds are left to setPageNumber here and in ToolButton7Click: from page 1 this asks for
    // page 0.
    QRPreview1->setPageNumber(QRPreview1->pageNumber() - 1);
}

void TWolaPreview::ToolButton7Click()
{
    QRPreview1->setPageNumber(QRPreview1->pageNumber() + 1);
}

void TWolaPreview::ToolButton8Click()
{
    QRPreview1->setPageNumber(QRPreview1->pageCount());
}

void TWolaPreview::ToolButton10Click()
{
    // The dialog works directly on the preview's printer, so accepted settings are there for the
    // next print and its result need not be read.
    QPrintDialog dialog(printer(), this);
    // An empty document would give the range 1 to 0; the lower limit of 1 keeps it valid.
    dialog.setMinMax(1, std::max(1, mDoc->pageCount()));
    // The dialog sets the printer up; 打印 of the tool bar prints.
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("确定"));
    ui::showModal(&dialog);
}

void TWolaPreview::ToolButton11Click()
{
    // Leaves before a printer is set up when there are no pages.
    if (mDoc->pageCount() == 0) return;
    // A queue deleted, stopped or refusing jobs since the preview opened:
    // Qt would paint the pages and lose them without a word.
    app::PrintSpooler& spooler = app::printSpooler();
    const QString queue = spooler.queueOf(*printer());
    int before = 0;
    // Without a queue name there is nothing to ask the spooler, so both the check before printing
    // and the outcome after it are skipped.
    if (!queue.isEmpty()) {
        if (const app::PrintNotice refused = app::queueRefusal(spooler, queue); refused.failed) {
            ui::showError(refused.text);
            return;
        }
        // Must be read before printing: jobOutcome gets it as the state of the queue before this
        // job.
        before = app::newestJob(spooler, queue);
    }
    if (!report::print(*mDoc, *printer())) {
        // A printer that failed to start stays stuck and ignores every later
        // setting: a fresh one with the same settings takes the next choice.
        mPrinter = report::copyPrinter(*mPrinter);
        ui::showError(app::printFailedText());
        return;
    }
    if (queue.isEmpty()) return;
    const app::PrintNotice outcome = app::jobOutcome(spooler, queue, before);
    // An empty text means there is nothing to tell the operator.
    if (outcome.text.isEmpty()) return;
    if (outcome.failed) ui::showError(outcome.text);
    else ui::showWarning(outcome.text);
}

void TWolaPreview::BitBtn1Click()
{
    close();
}

void TWolaPreview::keyPressEvent(QKeyEvent* event)
{
    // Esc leaves the preview as 关闭 does, not the window it was opened from.
    if (event->key() == Qt::Key_Escape && !event->modifiers()) {
        BitBtn1Click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TWolaPreview::closeEvent(QCloseEvent* event)
{
    // Taken out at once, because Qt deletes the closed window only later; until then openPreviews
    // would still return it and eventFilter could show it again.
    open().removeAll(this);
    QWidget::closeEvent(event);
}

namespace {

// The top modal window still open once `closing` is gone: the one Qt now
// holds as active, else the nearest modal window `closing` was opened over.
QWidget* topModalWindowAfter(QWidget* closing)
{
    QWidget* top = QApplication::activeModalWidget();
    if (top && top != closing && top->isVisible()) return top;
    for (QWidget* w = closing->parentWidget(); w; w = w->parentWidget()) {
        // Goes from the parent to its whole window, so that the next step reaches the window that
        // one was opened over. For a closing dialog over modal B over a non-modal main window the
        // answer is B; without B it is nullptr.
        w = w->window();
        if (w->isVisible() && w->testAttribute(Qt::WA_ShowModal)) return w;
    }
    return nullptr;
}

} // namespace

void TWolaPreview::followOwner()
{
    // A preview without a parent has nothing to follow.
    if (QWidget* owner = parentWidget()) owner->installEventFilter(this);
}

bool TWolaPreview::eventFilter(QObject* watched, QEvent* event)
{
    // Minimizing also sends a Hide event but leaves isVisible() true, so the preview stays with a
    // minimized owner. The list test keeps out a preview already closed and waiting to be deleted.
    if (event->type() == QEvent::Hide && watched == parentWidget() && !static_cast<QWidget*>(watched)->isVisible()
        && open().contains(this)) {
        auto* owner = static_cast<QWidget*>(watched);
        // The old owner is let go first. Moving to a new parent also keeps the preview alive if
        // the hidden owner is then deleted, since Qt deletes children with their parent. The flags
        // are passed along because setParent would otherwise make the preview a plain child
        // widget.
        owner->removeEventFilter(this);
        // Left with a hidden owner the preview stays blocked by the window under it.
        setParent(topModalWindowAfter(owner), windowFlags());
        followOwner();
        // setParent hides a widget, so it has to be shown again.
        showInFront();
    }
    return QWidget::eventFilter(watched, event);
}

void TWolaPreview::showInFront()
{
    // The maximized size, also where no window manager maximizes the window.
    if (QScreen* s = screen()) resize(s->availableGeometry().size());
    showMaximized();
    raise();
    // The keys go to the preview, also where no window manager hands it the focus.
    activateWindow();
}

void TWolaPreview::showPageNumber()
{
    // Reads the view afresh, so one function serves the signal and the first display; page 2 of 5
    // gives "第2页 共5页".
    PageLabel->setText(QStringLiteral("第%1页 共%2页").arg(QRPreview1->pageNumber()).arg(QRPreview1->pageCount()));
}

namespace app {

TWolaPreview* ShowReportPreview(const report::Report& report)
{
    return ShowReportPreview(report.layout());
}

TWolaPreview* ShowReportPreview(report::Document doc)
{
    // Owned by the application: whatever is still open goes when the program ends.
    static const bool hooked = [] {
        // The initializer of a static runs once, so there is a single connection however many
        // previews are opened. aboutToQuit comes while the application object still exists, which
        // widgets need in order to be destroyed.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { TWolaPreview::closeAll(); });
        return true;
    }();
    Q_UNUSED(hooked);
    // Opened from a modal window, the preview is that window's own, so that
    // the modality lets it answer; it is still not modal itself.
    auto* preview = new TWolaPreview(std::move(doc), QApplication::activeModalWidget());
    preview->showInFront();
    return preview;
}

} // namespace app

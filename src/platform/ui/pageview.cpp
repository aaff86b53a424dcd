/*
 * Shows one page of a document inside a scroll area. PageView holds the document, page number and
 * zoom; its setters store the new value, let updateSheet resize the inner widget, and then emit
 * their signal, so listeners find the sheet already in step. Sheet keeps no copy of that state and
 * reads it from the view at each paint.
 */
#include "platform/ui/pageview.h"

#include "platform/ui/painting.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace report {

namespace {
constexpr int SheetMargin = 12;   // green around the paper, screen pixels
}

// The widget inside the scroll area that paints the paper and its page.
class PageView::Sheet : public QWidget {
public:
    explicit Sheet(PageView* view) : QWidget(view), mView(view) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        const Document* doc = mView->document();
        const int n = mView->pageNumber();
        const double scale = mView->pixelsPerMm();
        // Page number 0 stands for no page, and the index below is one less than the number.
        if (!doc || n < 1 || n > doc->pageCount() || scale <= 0) return;
        const Page& page = doc->pages[size_t(n - 1)];
        QPainter p(this);
        const QRectF paper(SheetMargin, SheetMargin, page.size.width() * scale, page.size.height() * scale);
        // The shadow goes first, 3 pixels down and right, so the paper covers all but its edge;
        // updateSheet adds 3 pixels for it.
        p.fillRect(paper.translated(3, 3), QColor(0, 90, 0));
        p.fillRect(paper, Qt::white);
        paintPage(p, page, paper.topLeft(), scale);
    }

private:
    PageView* mView;
};

PageView::PageView(QWidget* parent)
    : QScrollArea(parent)
    , mSheet(new Sheet(this))
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 0));
    setPalette(pal);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
    setWidget(mSheet);
    // The sheet keeps the size updateSheet gives it instead of being stretched to the view, which
    // is what makes the scroll bars work.
    setWidgetResizable(false);
    updateSheet();
}

PageView::~PageView() = default;

void PageView::setDocument(std::shared_ptr<const Document> doc)
{
    mDoc = std::move(doc);
    mPage = pageCount() > 0 ? 1 : 0;
    updateSheet();
    // Emitted even if the number is still 1, since the page behind it belongs to another document.
    emit pageChanged(mPage);
}

void PageView::setPageNumber(int number)
{
    if (number < 1 || number > pageCount() || number == mPage) return;
    mPage = number;
    updateSheet();
    emit pageChanged(mPage);
}

void PageView::setZoom(int percent)
{
    percent = std::clamp(percent, 0, 1000);
    if (percent == mZoom) return;
    mZoom = percent;
    updateSheet();
    emit zoomChanged(mZoom);
}

double PageView::pixelsPerMm() const
{
    // At 96 dpi and 50 per cent this is 96 / 25.4 * 0.5, about 1.89 pixels per millimetre.
    return logicalDpiX() / 25.4 * mZoom / 100.0;
}

QSizeF PageView::currentPageMm() const
{
    if (!mDoc || mPage < 1) return mDoc ? mDoc->setup.pageSize() : QSizeF(210, 297);
    return mDoc->pages[size_t(mPage - 1)].size;
}

int PageView::zoomFor(double pxPerMmWanted) const
{
    // Rounds down so the page does not outgrow the room: 3 pixels per millimetre at 96 dpi gives
    // 79 per cent. The floor of 1 keeps a tiny view from reaching 0, which would hide the page.
    return std::max(1, int(pxPerMmWanted / (logicalDpiX() / 25.4) * 100.0));
}

void PageView::zoomToFit()
{
    const QSizeF mm = currentPageMm();
    const QSize room = viewport()->size() - QSize(2 * SheetMargin + 4, 2 * SheetMargin + 4);
    setZoom(zoomFor(std::min(room.width() / mm.width(), room.height() / mm.height())));
}

void PageView::zoomToWidth()
{
    const QSizeF mm = currentPageMm();
    // Room for the vertical bar is taken off beforehand, so its appearing does not push the page's
    // edge out of view.
    const int room = viewport()->width() - 2 * SheetMargin - 4 - verticalScrollBar()->sizeHint().width();
    setZoom(zoomFor(room / mm.width()));
}

void PageView::updateSheet()
{
    const double scale = pixelsPerMm();
    const QSizeF mm = currentPageMm();
    if (!mDoc || mPage < 1 || scale <= 0) {
        mSheet->resize(0, 0);
    } else {
        mSheet->resize(int(mm.width() * scale) + 2 * SheetMargin + 3, int(mm.height() * scale) + 2 * SheetMargin + 3);
    }
    mSheet->update();
}

} // namespace report

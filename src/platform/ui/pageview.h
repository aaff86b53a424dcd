#pragma once
// The page view of the print preview: one page of a laid-out document on a
// green background, at a zoom in per cent, with page numbers from 1.

#include "platform/report/page.h"

#include <QScrollArea>

#include <memory>

namespace report {

class PageView : public QScrollArea {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);
    ~PageView() override;

    void setDocument(std::shared_ptr<const Document> doc);
    const Document* document() const { return mDoc.get(); }

    int pageCount() const { return mDoc ? mDoc->pageCount() : 0; }
    int pageNumber() const { return mPage; }
    // A number below 1 or above the page count is ignored.
    void setPageNumber(int number);

    int zoom() const { return mZoom; }
    // Per cent of the page's real size; 0 shows no page at all.
    void setZoom(int percent);
    // The whole page in the view, or its width.
    void zoomToFit();
    void zoomToWidth();

    // Screen pixels per millimetre at the current zoom.
    double pixelsPerMm() const;

signals:
    void pageChanged(int number);
    void zoomChanged(int percent);

private:
    class Sheet;
    void updateSheet();
    QSizeF currentPageMm() const;
    int zoomFor(double pxPerMmWanted) const;

    std::shared_ptr<const Document> mDoc;
    Sheet* mSheet;
    int mPage = 0;
    int mZoom = 100;
};

} // namespace report

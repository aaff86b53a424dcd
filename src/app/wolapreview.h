#pragma once
// The shared print preview: one laid-out report, zoomed and paged by the
// operator, printed from here; each preview frees itself when closed.

#include "platform/report/page.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPrinter;
class QPushButton;
class QSlider;
class QToolBar;
class QToolButton;

namespace report {
class PageView;
class Report;
} // namespace report

// A window of its own rather than a dialog: it is never modal and several
// may be open. It belongs to the top modal window still open, which would
// otherwise block it: when that window closes (a dialog that prints as it
// closes), the preview passes to the modal window under it and comes to
// the front again with the keys.
class TWolaPreview : public QWidget {
    Q_OBJECT
public:
    explicit TWolaPreview(report::Document doc, QWidget* parent = nullptr);
    ~TWolaPreview() override;

    QToolBar* ToolBar1;
    QToolButton* ToolButton1;
    QToolButton* ToolButton2;
    QToolButton* ToolButton3;
    QSlider* TrackBar1;
    QToolButton* ToolButton5;
    QToolButton* ToolButton6;
    QToolButton* ToolButton7;
    QToolButton* ToolButton8;
    QToolButton* ToolButton10;
    QToolButton* ToolButton11;
    QPushButton* BitBtn1;
    report::PageView* QRPreview1;
    QLabel* PageLabel;

    const report::Document& document() const { return *mDoc; }
    // The report's printer, set up from its paper the first time it is asked for.
    QPrinter* printer();

    // The previews open now, oldest first: callers' tests find what was printed here.
    static QList<TWolaPreview*> openPreviews();
    static TWolaPreview* lastPreview();
    // Frees every open preview at once (program end, tests).
    static void closeAll();
    // Shows it maximized in front of its owner, with the keys.
    void showInFront();

public slots:
    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton3Click();
    void TrackBar1Change();
    void ToolButton5Click();
    void ToolButton6Click();
    void ToolButton7Click();
    void ToolButton8Click();
    void ToolButton10Click();
    void ToolButton11Click();
    void BitBtn1Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPageNumber();
    // Watches the owner, so that the preview follows when it closes.
    void followOwner();

    std::shared_ptr<const report::Document> mDoc;
    std::unique_ptr<QPrinter> mPrinter;
};

namespace app {
// The preview event of every report: lays the report out as it stands now,
// opens a new preview (owned by the top modal window still open, if any)
// and returns without waiting.
TWolaPreview* ShowReportPreview(const report::Report& report);
TWolaPreview* ShowReportPreview(report::Document doc);
} // namespace app

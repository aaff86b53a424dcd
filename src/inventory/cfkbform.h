#pragma once
// The split and bundle window: a split's entry page, a bundle's entry page
// (the one page class made once per kind) and the query page of the saved
// splits and bundles with their lines and print.

#include "platform/ui/form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ui {
class DateEdit;
class DBGrid;
}

namespace inventory {
class SplitBundlePage;
}

class TcfkbForm : public ui::Form {
    Q_OBJECT
public:
    explicit TcfkbForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    inventory::SplitBundlePage* SplitPage;    // "拆分商品"
    inventory::SplitBundlePage* BundlePage;   // "捆绑商品"

    // The query page "拆分/捆绑查询".
    QComboBox* ComboBox5;      // 商品拆分 / 商品捆绑
    QLabel* Label47;           // 拆分时间： / 捆绑时间：
    ui::DateEdit* DateEdit3;
    ui::DateEdit* DateEdit4;
    QLineEdit* Edit7;          // the head goods filter
    QPushButton* BitBtn7;      // 查询
    QPushButton* SpeedButton3; // 高级查询
    QPushButton* SpeedButton4; // 查看单据
    QPushButton* SpeedButton5; // 退出
    QGroupBox* GroupBox3;      // 商品拆分单列表 / 商品捆绑单列表
    ui::DBGrid* DBGrid3;       // the documents
    QLabel* Label52;           // the number whose lines DBGrid4 shows
    ui::DBGrid* DBGrid4;

    // The window as an opening leaves it; withQuery: the query page's lists
    // opened empty (the main command), else left closed until 查询.
    void prepare(bool withQuery);
    // The query page's kind: DocumentKind::Split for entry 0, Bundle otherwise.
    bool bundleKind() const;

public slots:
    void ComboBox5Change();
    void BitBtn7Click();
    void DBGrid3CellClick();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void PageControl1Change();

protected:
    void formClose() override;

private:
    // Opens the kind's line list for a number (empty: none) and lays it out.
    void showLines(const QString& number);
    void showDocuments();
    // Label52 and the lines on the list's current document; both empty when it has none.
    void showCurrentLines();
};

extern TcfkbForm* cfkbForm;

namespace inventory {

// Where the window is opened from.
enum class SplitBundleOpening { Command, StockQuery };

// Command 拆分捆绑 (after its right check), or the current-stock query's
// button of that name, which checks the right here: the window prepared and shown.
void OpenSplitBundle(SplitBundleOpening from = SplitBundleOpening::Command);

} // namespace inventory

#pragma once
// The extra barcodes of a goods (one goods, many barcodes): scanned into a
// scratch list, and handed to the goods editor on 确定.

#include "platform/ui/form.h"

#include <QStringList>

#include <optional>

class QLabel;
class QPushButton;

namespace ui {
class DBGrid;
}

class TsptmszForm : public ui::Form {
    Q_OBJECT
public:
    explicit TsptmszForm(QWidget* parent = nullptr);

    QStringList Barcodes;   // the list as 确定 left it

    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    ui::DBGrid* DBGrid1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;

    // Opens the scratch list and lays out its grid.
    void ShowScratchList();

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();

protected:
    void formClose() override;
};

extern TsptmszForm* sptmszForm;

namespace basedata {
// The goods whose barcodes are edited, as the window shows it.
struct BarcodeOwner {
    QString number, name, model, colour;
};
// The extra barcodes of a goods in the scratch list; returns the list as
// 确定 left it, nullopt after 退出.
std::optional<QStringList> EditBarcodes(const BarcodeOwner& goods, const QStringList& barcodes);
} // namespace basedata

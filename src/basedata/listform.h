#pragma once
// The list window that warehouses and employees share: a grid on one
// dataset with the buttons 增加 to 退出; each list adds its own rows' handling.

#include "platform/ui/form.h"

#include <QList>

class QPushButton;

namespace db {
class Dataset;
}
namespace ui {
class DBGrid;
}

namespace basedata {

class ListForm : public ui::Form {
    Q_OBJECT
public:
    // widths: of every column from column 0 on, 0 hiding it.
    ListForm(const QString& caption, db::Dataset* list, const QList<int>& widths, QWidget* parent = nullptr);

    ui::DBGrid* DBGrid1;
    QPushButton* SpeedButton1;
    QPushButton* SpeedButton2;
    QPushButton* SpeedButton3;
    QPushButton* SpeedButton4;
    QPushButton* SpeedButton5;
    QPushButton* SpeedButton6;
    QPushButton* SpeedButton7;

    db::Dataset* list() const { return mList; }
    // Opens the list (when closed) and lays out its grid.
    void openList();
    void applyGridLayout();
    // The list is open and has a current row.
    bool hasCurrentRow() const;

public slots:
    void SpeedButton5Click();
    void SpeedButton7Click();

protected:
    void formClose() override;

private:
    db::Dataset* mList;
    QList<int> mWidths;
};

} // namespace basedata

#pragma once
// The business analysis: the summary sheet of a period, and the analyses by
// day and by month, each one computed table shown as grid or bar chart.

#include "platform/ui/form.h"

#include <QDate>
#include <QHash>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace ui {
class DateEdit;
class DBGrid;
}

namespace statistics {
class FigureView;
class StatChart;
}

class TxsyyfxForm : public ui::Form {
    Q_OBJECT
public:
    explicit TxsyyfxForm(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    // 综合分析
    QPushButton* SpeedButton1;   // 打印
    QPushButton* SpeedButton2;   // 退出
    ui::DateEdit* DateEdit1;
    ui::DateEdit* DateEdit2;
    QPushButton* BitBtn1;        // 统计
    QPushButton* BitBtn2;        // 今日统计
    QLabel* Label5;              // 统计时间
    QLabel* Label6;              // 当前时间
    QLabel* Label7;              // the weekday
    // The sheet's value label of that name ("Label53" …).
    QLabel* valueLabel(const QString& name) const { return mValues.value(name); }
    // 按日分析
    QPushButton* SpeedButton3;
    QPushButton* SpeedButton5;
    ui::DateEdit* DateEdit3;
    ui::DateEdit* DateEdit4;
    QPushButton* BitBtn3;
    QRadioButton* RadioButton3;  // 表格显示
    QRadioButton* RadioButton4;  // 图表显示
    statistics::FigureView* PageControl2;
    ui::DBGrid* DBGrid1;
    QComboBox* ComboBox1;
    statistics::StatChart* DBChart1;
    // 按月分析
    QPushButton* SpeedButton6;
    QPushButton* SpeedButton8;
    QSpinBox* RxSpinEdit1;
    QSpinBox* RxSpinEdit2;
    QSpinBox* RxSpinEdit3;
    QSpinBox* RxSpinEdit4;
    QPushButton* BitBtn4;
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;
    statistics::FigureView* PageControl3;
    ui::DBGrid* DBGrid2;
    QComboBox* ComboBox2;
    statistics::StatChart* DBChart2;

    // The opening at that moment: today's figures, both tables emptied, the pages' defaults.
    void prepare(const QDateTime& now);

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void SpeedButton1Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void SpeedButton3Click();
    void SpeedButton6Click();

protected:
    void formClose() override;

private:
    QWidget* makeSummaryPage();
    QWidget* makeDayPage();
    QWidget* makeMonthPage();
    // The sheet of the period, Label5 naming it.
    void showSummary(const QDate& from, const QDate& to);
    // A page's table read afresh, laid out and charted.
    void showAnalysis(statistics::FigureView* view);

    QHash<QString, QLabel*> mValues;
};

extern TxsyyfxForm* xsyyfxForm;

namespace statistics {
// Command 销售营业分析 (after its right check): today's sheet, shown.
void OpenBusinessAnalysis();
} // namespace statistics

#pragma once
// The find dialog of a query window: boxes whose trimmed text a column must
// contain (matched literally), drop-down lists whose first item means all
// and otherwise a value the column must equal, and a date range of the
// dialog's own. Every criterion that applies is joined with "and"; the
// window it serves reopens its list for the dialog's dates. A find dialog
// is its rows and what 确定 does with findFilter().

#include "platform/ui/editdialog.h"

#include <QDate>
#include <QList>
#include <QStringList>

class QComboBox;

namespace db {
class Filter;
}

namespace ui {

class DateEdit;

class FindForm : public EditDialog {
    Q_OBJECT
public:
    explicit FindForm(const QString& caption, QWidget* parent = nullptr);

    // A row "label" with a box the column must contain; a button (a picker) beside it when given.
    QLineEdit* addContains(const QString& label, const QString& objectName, const QString& column,
                           QPushButton* button = nullptr);
    // The column a contains box's text is looked for in, for a dialog serving lists that name it differently.
    void setContainsColumn(QLineEdit* box, const QString& column);
    // A row "label" with two date boxes, "至" between them.
    void addDateRange(const QString& label, const QString& fromName, const QString& toName);
    // A row "label" with a drop-down list whose chosen value the column must equal.
    QComboBox* addChoice(const QString& label, const QString& objectName, const QString& column);
    // The list holds allText (meaning all) followed by values, on its first item.
    static void fillChoice(QComboBox* box, const QString& allText, const QStringList& values);

    DateEdit* fromBox() const { return mFrom; }
    DateEdit* toBox() const { return mTo; }
    QDate fromDate() const;
    QDate toDate() const;

    // Every box emptied, every list on its first item, the dates today − 30 days to today.
    void clearCriteria();
    // The criteria that apply, joined with "and"; empty when none does.
    db::Filter findFilter() const;

protected:
    // The dates valid; otherwise the message and the focus in the wrong box.
    bool datesValid() const;

private:
    struct Contains {
        QLineEdit* box;
        QString column;
    };
    struct Choice {
        QComboBox* box;
        QString column;
    };
    QList<Contains> mContains;
    QList<Choice> mChoices;
    DateEdit* mFrom = nullptr;
    DateEdit* mTo = nullptr;
};

} // namespace ui

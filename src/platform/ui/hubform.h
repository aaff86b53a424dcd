#pragma once
// The hub windows (a supplier's, a salesman's, the members'): a subject box
// filled by its picker button, panels of grids that follow what committed
// changes write, figures written afresh once per burst of notices, a list of
// documents whose clicked document shows its lines, and an opener that
// prepares the hub before showing it. Closing closes every panel's list.
// A hub is its pages, captions, figures and buttons.

#include "platform/ui/form.h"

#include <QList>
#include <QSet>
#include <QString>

#include <initializer_list>

class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace db {
class Dataset;
}

namespace ui {

class DBGrid;
class ListReopener;

class HubForm : public Form {
    Q_OBJECT
public:
    explicit HubForm(QWidget* parent = nullptr);

    // Makes the hub ready for an opening: its panels emptied, its jumps as built so far.
    virtual void prepare() {}
    // The hub's command: prepared afresh, then shown; nothing is shown when preparing fails.
    void prepareAndShow();

public slots:
    // The data module's notice of the tables a committed change wrote. Heeded
    // only while the hub is shown: other windows show the same lists while it
    // is closed.
    void tablesChanged(const QSet<QString>& tables);
    // Shows the lines of the documents list's current document, or none.
    void showCurrentDocumentLines();

protected:
    // After the lines follow the current document (a click or the keyboard):
    // what else the hub shows of that document.
    virtual void currentDocumentShown() {}
    // The key that opens a parameterised list with its columns and no rows.
    static const QString NoRows;
    // The rows of the last opening are written over: one reset of the grid, no memory given back and taken again.
    static void reopenWith(db::Dataset* list, const QString& param, const QString& value);

    // The row "caption", the read-only subject box (Edit1) that hint explains,
    // then the buttons; the first is the picker, which takes the focus at each
    // opening. A change of the box loads the subject.
    QHBoxLayout* subjectRow(const QString& caption, const QString& hint, std::initializer_list<QPushButton*> buttons);
    QLineEdit* subjectBox() const { return mSubjectBox; }
    // The trimmed subject; empty when none is chosen.
    QString subject() const;
    // A subject is chosen; otherwise the warning and the focus in the box.
    bool requireSubject(const QString& warning);
    // Shows a subject handed over by the picker, loaded afresh even when it is
    // the one shown: its figures may have moved.
    void showSubject(const QString& name);
    // Loads the subject of the box into the panels; an empty one loads nothing.
    virtual void loadSubject() {}

    // A grid on list, closed with the hub; with tables, reopened on their
    // changes while the hub is shown, keyColumn telling its records apart.
    DBGrid* addPanel(QWidget* parent, const char* name, db::Dataset* list, const QSet<QString>& tables = {},
                     const QString& keyColumn = QStringLiteral("编号"));
    // The reopener of the panel on list.
    ListReopener* reopener(const db::Dataset* list) const;
    // The grid in a box titled title, the buttons in a row under it.
    static QGroupBox* panelBox(QWidget* page, const QString& title, DBGrid* grid,
                               std::initializer_list<QPushButton*> buttons = {});
    // A click on a document of documents, or the keyboard moving through them
    // there, shows its lines: lines reopened with param on its numberColumn.
    void pairDocumentsAndLines(DBGrid* documents, const QString& numberColumn, db::Dataset* lines,
                               const QString& param);
    // The lines of document number; none for an empty number.
    void showLines(const QString& number);

    // The tables whose changes move the figures.
    void setFigureTables(const QSet<QString>& tables) { mFigureTables = tables; }
    // Writes the subject's figures afresh.
    virtual void refreshFigures() {}

    void formClose() override;
    void showEvent(QShowEvent* event) override;

private:
    struct Panel {
        db::Dataset* list;
        ListReopener* reopener;   // nullptr when the list follows no table
    };
    QList<Panel> mPanels;
    QLineEdit* mSubjectBox = nullptr;
    QPushButton* mPicker = nullptr;
    DBGrid* mDocuments = nullptr;
    QString mNumberColumn;
    db::Dataset* mLines = nullptr;
    QString mLinesParam;
    QSet<QString> mFigureTables;
    bool mFiguresPending = false;
};

} // namespace ui

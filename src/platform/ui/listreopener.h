#pragma once
// Keeps a list in step with the database: when a committed change wrote a
// table the list shows, the list is reopened once, after the handler that
// wrote has returned, with its filter; the grid keeps its layout and the
// current row stays on the same record while it still exists.

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>

namespace db {
class Dataset;
}

namespace ui {

class ListReopener : public QObject {
    Q_OBJECT
public:
    // keyColumn identifies a record across reopenings.
    ListReopener(db::Dataset* list, const QSet<QString>& tables, QObject* parent,
                 const QString& keyColumn = QStringLiteral("编号"));

    const QSet<QString>& tables() const { return mTables; }
    bool pending() const { return mPending; }
    // After the coming reopen the record whose column holds value is the current one.
    void showAfterReopen(const QString& column, const QVariant& value);
    // Reopens at once, keeping the current record, if the list is open.
    void reopenNow();

public slots:
    // The data module's notice of the tables a committed transaction wrote.
    void tablesChanged(const QSet<QString>& tables);

signals:
    void reopened();

private:
    db::Dataset* mList;
    QSet<QString> mTables;
    QString mKeyColumn;
    bool mPending = false;
    QString mGoToColumn;
    QVariant mGoToValue;
};

} // namespace ui

#pragma once
// The data module: the one connection mainADOC and every dataset by name.
// The shared datasets are members; each subsystem defines its own datasets
// in its datasets file, made here on first use. It announces the tables each
// committed transaction wrote (tablesChanged).

#include "platform/db/connection.h"
#include "platform/db/dataset.h"

#include <QHash>
#include <QSet>
#include <QObject>

#include <memory>

class TvekoralDMForm : public QObject {
    Q_OBJECT
public:
    explicit TvekoralDMForm(QObject* parent = nullptr);
    ~TvekoralDMForm() override;

    // The dataset of that name, made with its SQL the first time it is asked
    // for; read-only unless declared Editable. A name is one definition: asking
    // again with other SQL or another editability raises DbError.
    db::Dataset* dataset(const QString& name, const QString& sql);
    db::Dataset* dataset(const QString& name, const QString& sql, const db::Editable& editable);
    // A dataset made earlier, or nullptr.
    db::Dataset* find(const QString& name) const { return mDatasets.value(name); }
    QList<db::Dataset*> datasets() const { return mDatasets.values(); }
    // Closes every dataset, then the connection (restore, compact, exit).
    void closeAll();

    std::unique_ptr<db::Connection> connection;
    db::Connection* mainADOC;

    db::Dataset* ADOQ_change;
    db::Dataset* ADODS_list;
    db::Dataset* ADOQ_findgzqx;
    db::Dataset* ADODS_txxm;
    db::Dataset* ADODS_jfsz;
    db::Dataset* ADODS_czkdj;
    db::Dataset* ADOQ_hykhxx;
    db::Dataset* ADODS_xzhy;
    db::Dataset* ADODS_ghs;
    db::Dataset* ADODS_xzghs;
    db::Dataset* ADODS_splx;
    db::Dataset* ADODS_spxx;
    db::Dataset* ADOQ_spbhxx;
    db::Dataset* ADOQ_spkcxx;
    db::Dataset* ADODS_zjjh;
    db::Dataset* ADODS_tmpdj;
    db::Dataset* ADODS_tmpxsd;
    db::Dataset* ADODS_tmpjhd;
    db::Dataset* ADOQ_djhzdjh;
    db::Dataset* ADOQ_djmxdjh;
    db::Dataset* ADOQ_djmxdjh1;
    db::Dataset* ADOQ_djmxdjh2;

signals:
    // Emitted once a transaction on mainADOC has committed, or a statement run
    // outside one has finished, with the names of the tables whose rows it
    // inserted, changed or deleted (as the SQL spells them, e.g. "商品信息").
    // A save that rolled back announces nothing; a nested save that failed
    // and was caught adds nothing to what its outer save announces. Lists and
    // hubs showing one of these tables reopen themselves on it. The data is
    // committed when this is emitted: a slot's exception is not the save's.
    void tablesChanged(const db::Tables& tables);

private:
    struct Definition {
        QString sql;
        QString table;   // the editable table, or empty
    };
    db::Dataset* define(const QString& name, const QString& sql, const db::Editable& editable);

    QHash<QString, db::Dataset*> mDatasets;
    QHash<QString, Definition> mDefinitions;
};

extern TvekoralDMForm* vekoralDMForm;

namespace app {
// The one connection, on which the rules run their statements; a rules file
// says `using app::conn;`.
inline db::Connection& conn()
{
    return *vekoralDMForm->mainADOC;
}
} // namespace app

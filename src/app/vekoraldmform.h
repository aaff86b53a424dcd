#pragma once
// The data module: the one connection mainADOC and every dataset by name.
// The shared datasets are members; each subsystem defines its own datasets
// in its datasets file, made here on first use.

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

    // The dataset of that name, made with its SQL the first time it is asked for.
    db::Dataset* dataset(const QString& name, const QString& sql);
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
    // After a transaction (or a statement outside one) commits: the tables it
    // wrote. Lists and hubs showing one of them reopen themselves; a rolled
    // back save announces nothing.
    void tablesChanged(const QSet<QString>& tables);

private:
    QHash<QString, db::Dataset*> mDatasets;
};

extern TvekoralDMForm* vekoralDMForm;

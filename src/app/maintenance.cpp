#include "app/maintenance.h"

#include "app/filecopy.h"
#include "app/instancelock.h"
#include "app/schema.h"
#include "app/settings.h"
#include "app/vekoraldmform.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include <sqlite3.h>

#include <cerrno>
#include <sys/stat.h>

namespace app {

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }


// Opens the data module's connection on the shop's file again.
Refusal reopen()
{
    QString problem;
    const QString key = readDatabasePassword(&problem);
    if (key.isEmpty()) return problem;
    try {
        conn().open(databasePath(), key);
    } catch (const db::DbError& e) {
        return QStringLiteral("数据库不能重新打开：%1\n请退出本系统后重新启动。\n%2").arg(shown(databasePath()), e.message());
    }
    return std::nullopt;
}

// The check's findings, one a line (up to a hundred of them), as a few lines and their count.
QString damageText(const QString& findings)
{
    constexpr int Shown = 5;
    QStringList lines = findings.split('\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& l) { return l.startsWith(QStringLiteral("*** in database")); });
    if (lines.size() <= 1) return QStringLiteral("文件已损坏：%1").arg(lines.value(0, findings));
    QStringList shown = lines.mid(0, Shown);
    if (lines.size() > Shown) shown << QStringLiteral("……");
    // The check stops at a hundred.
    const QString count = lines.size() >= 100 ? QStringLiteral("至少100") : QString::number(lines.size());
    return QStringLiteral("文件已损坏，检查发现%1处问题：\n%2").arg(count, shown.join('\n'));
}

// Why a file cannot take the database file's place, or nothing: it opens
// with the key, holds every table of the program and has a format this
// program reads. `thorough` also reads it to the last page and brings an
// earlier format up to date.
Refusal checkDatabaseCopy(const QString& path, const QString& key, bool thorough)
{
    try {
        db::Connection copy;
        copy.open(path, key, false, db::Connection::Cache::Checking);
        if (thorough) {
            const QString result = copy.scalar("PRAGMA quick_check").toString();
            if (result != QStringLiteral("ok")) return damageText(result);
        }
        const int version = copy.userVersion();
        if (version <= 0) return QStringLiteral("它不是本系统的数据库");
        if (version > SchemaVersion)
            return QStringLiteral("它的格式（第%1版）比本系统新").arg(version);
        QSet<QString> tables;
        {
            db::Statement st(copy, "select [name] from sqlite_master where [type]='table'", {});
            while (st.step()) tables.insert(st.value(0).toString());
        }
        QStringList missing;
        for (const TableDef& t : databaseTables())
            if (!tables.contains(t.name)) missing << "[" + t.name + "]";
        if (!missing.isEmpty()) return QStringLiteral("它缺少数据表%1").arg(missing.join(QStringLiteral("、")));
        if (thorough) upgradeSchema(copy);
        copy.close();
    } catch (const db::DbError& e) {
        switch (e.primaryCode()) {
        case SQLITE_NOTADB: return QStringLiteral("它不是数据库文件，或者不是用本店的密钥加密的");
        case SQLITE_CORRUPT: return QStringLiteral("文件已损坏（%1）").arg(e.message());
        default: return e.message();
        }
    }
    return std::nullopt;
}

QString megabytes(qint64 bytes) { return QString::number(double(bytes) / (1024 * 1024), 'f', 1) + " MB"; }

// Compacting writes a whole copy beside the database file before it takes its place.
QString fullDiskText(const QString& copy)
{
    const QString folder = QFileInfo(copy).absolutePath();
    return QStringLiteral("压缩失败：磁盘已满。数据库文件所在的磁盘（%1）只剩%2，写不下压缩后的副本（数据库文件现有%3）。\n"
                          "请删除不需要的文件、腾出空间后再试；数据库没有改变。")
        .arg(shown(folder), megabytes(QStorageInfo(folder).bytesAvailable()), megabytes(QFileInfo(databasePath()).size()));
}

// The new file gets the permissions of the one it replaces (its owner's alone, as a rule).
void takePermissions(const QString& from, const QString& to)
{
    struct stat st;
    if (::stat(QFile::encodeName(from).constData(), &st) == 0)
        ::chmod(QFile::encodeName(to).constData(), st.st_mode & 07777);
}

// Removes a file and the rollback journal SQLite may have left beside it.
bool removeWithJournal(const QString& path, QString* error)
{
    for (const QString& f : {path, path + "-journal"}) {
        const QFileInfo info(f);
        if (!info.exists() && !info.isSymLink()) continue;
        if (::unlink(QFile::encodeName(f).constData()) != 0) {
            *error = QStringLiteral("%1：%2").arg(shown(f), systemReason(errno));
            return false;
        }
    }
    return true;
}

// Closes the connection, puts `part` in the database file's place and opens
// the connection again; `failed` begins the message when the rename fails.
Refusal replaceDatabaseFile(const QString& part, const QString& failed)
{
    const QString target = databasePath();
    takePermissions(target, part);
    vekoralDMForm->closeAll();
    QString error;
    if (!replaceFile(part, target, &error)) {
        QFile::remove(part);
        const Refusal again = reopen();
        return failed + error + (again ? "\n" + *again : QString());
    }
    return reopen();
}

} // namespace

QString defaultBackupFolder()
{
    return programFolder() + "/backup";
}

void RemoveLeftoverCopies()
{
    // The automatic copies' folder is cleared before each of them, at every exit.
    for (const QString& folder : {QFileInfo(databasePath()).absolutePath(), defaultBackupFolder()})
        removeLeftoverCopies(folder, instanceStarted());
}

Refusal BackupDatabase(const QString& folder)
{
    const QString dir = folder.trimmed();
    if (dir.isEmpty()) return QStringLiteral("备份路径不能为空！");
    const QFileInfo where(dir);
    // The folder beside the program is where copies go unless the operator
    // says otherwise; a new shop does not have it yet.
    if (!where.exists() && QDir::cleanPath(where.absoluteFilePath()) == QDir::cleanPath(defaultBackupFolder()))
        ::mkdir(QFile::encodeName(defaultBackupFolder()).constData(), 0700);
    if (!QFileInfo::exists(dir))
        return QStringLiteral("备份路径不存在：%1\n请选择一个已有的文件夹。").arg(shown(dir));
    if (!QFileInfo(dir).isDir()) return QStringLiteral("备份路径不是文件夹：%1").arg(shown(dir));
    removeLeftoverCopies(dir, instanceStarted());
    QString error;
    if (!copyFileReplacing(databasePath(), QDir(dir).filePath(BackupFileName), &error))
        return QStringLiteral("数据备份失败！\n%1：%2").arg(shown(QDir(dir).filePath(BackupFileName)), error);
    return std::nullopt;
}

Refusal RestoreDatabase(const QString& file)
{
    const QString name = file.trimmed();
    if (name.isEmpty()) return QStringLiteral("还原文件名称不能为空！");
    const QFileInfo info(name);
    if (info.isDir()) return QStringLiteral("%1 是文件夹，请选择要恢复的备份文件。").arg(shown(name));
    if (!info.exists()) return QStringLiteral("还原文件不存在：%1").arg(shown(name));
    QString problem;
    const QString key = readDatabasePassword(&problem);
    if (key.isEmpty()) return problem;

    const QString target = databasePath();
    QString error;
    const QString part = copyToNewFile(name, target, &error);
    if (part.isEmpty()) return QStringLiteral("数据恢复失败，不能复制备份文件 %1：%2").arg(shown(name), error);
    if (const Refusal why = checkDatabaseCopy(part, key, true)) {
        QFile::remove(part);
        return QStringLiteral("%1 不能用来恢复数据：%2。\n请选择用本系统备份、与本店密钥相符的完好的备份文件。")
            .arg(shown(name), *why);
    }
    return replaceDatabaseFile(part, QStringLiteral("数据恢复失败，数据库文件没有改变：\n"));
}

Refusal CompactDatabase()
{
    const QString failed = QStringLiteral("压缩失败,可能是其它程序也打开了此数据库，请退出其它程序后再试。");
    QString problem;
    const QString key = readDatabasePassword(&problem);
    if (key.isEmpty()) return failed + "\n" + problem;
    const QString copy = QFileInfo(databasePath()).absolutePath() + "/" + CompactFileName;
    QString error;
    if (!removeWithJournal(copy, &error)) return failed + "\n" + error;
    if (!conn().isOpen())
        if (const Refusal why = reopen()) return failed + "\n" + *why;
    try {
        conn().exportCopy(copy, key);
    } catch (const db::DbError& e) {
        removeWithJournal(copy, &error);
        // The export reads every page: damage met there is told as everywhere else.
        if (e.isDamage()) return db::damagedFileText(shown(databasePath()), e.message(), true);
        if (e.primaryCode() == SQLITE_FULL)
            return fullDiskText(copy) + "\n" + e.message();
        return failed + "\n" + e.message();
    }
    if (const Refusal why = checkDatabaseCopy(copy, key, false)) {
        removeWithJournal(copy, &error);
        return failed + "\n" + *why;
    }
    return replaceDatabaseFile(copy, failed + "\n");
}

const QStringList& clearedTables()
{
    static const QStringList tables = {
        "报损单",   "报损单明细", "报溢单",   "报溢单明细",   "拆分单",       "拆分单明细", "单据汇总",
        "单据明细", "销售单据",   "调拨单",   "调拨单明细",   "兑换商品记录", "费用收入",   "供货商付款单号",
        "供货商合同", "供货商联系记录", "会员充值", "会员结帐", "进货参考",   "进货单号",   "捆绑单",
        "捆绑单明细", "盘点单",   "盘点商品", "退货参考",     "退货单号",     "现金银行明细", "销售单号",
        "销售退货单号"};
    return tables;
}

void ClearBusinessData()
{
    db::inTransaction(conn(), [] {
        for (const QString& table : clearedTables())
            vekoralDMForm->ADOQ_change->run(QStringLiteral("Delete From [%1]").arg(table));
    });
}

} // namespace app

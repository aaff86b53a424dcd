#pragma once
// The warehouse rules: adding, changing and deleting [仓库] rows, each
// checked first and written in one transaction.

#include <QString>

namespace basedata {

// The warehouse every shop starts with; documents and stock rely on it.
inline const QString MainWarehouse = QStringLiteral("主仓库");

struct WarehouseFields {
    QString name;
    QString manager;
    QString phone;
    QString address;
    QString remark;
};

// Each returns the refusal to show the operator (the name was missing or
// taken, the row is protected), or an empty text when the row was written.
// Texts are stored trimmed. Database failures raise db::DbError.
QString AddWarehouse(const WarehouseFields& fields);
// Changes the warehouse with [编号] key; its name is kept as the editor shows it.
QString ChangeWarehouse(qint64 key, const WarehouseFields& fields);
// Stock rows and documents that name the warehouse stay.
QString DeleteWarehouse(qint64 key);

QString warehouseProtectedText();

} // namespace basedata

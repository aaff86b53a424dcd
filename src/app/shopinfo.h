#pragma once
// The shop's identity: the one row of [用户信息].

#include <QString>

#include <optional>

namespace app {

struct ShopInformation {
    QString name;      // [用户名称]
    QString phone;     // [联系电话]
    QString email;     // [电子邮箱]
    QString website;   // [公司网址]
    QString address;   // [联系地址]
};

// The row, or nothing when the table holds none.
std::optional<ShopInformation> readShopInformation();
// Rewrites the one row with the trimmed entries; false when there is no row to rewrite.
bool saveShopInformation(const ShopInformation& info);

} // namespace app

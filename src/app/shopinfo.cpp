/*
 * Reads and rewrites the shop's record through two datasets of vekoralDMForm, which must exist
 * before either function is called. Reading takes the first row, and saving updates without
 * inserting, so an empty table stays empty.
 */
#include "app/shopinfo.h"

#include "app/vekoraldmform.h"

namespace app {

std::optional<ShopInformation> readShopInformation()
{
    // A shared scratch dataset: it is closed before its text is replaced, and closed again once
    // the fields are copied out.
    auto* list = vekoralDMForm->ADODS_list;
    list->close();
    list->setSql("select * from [用户信息]");
    list->open();
    std::optional<ShopInformation> info;
    if (!list->isEmpty()) {
        info = ShopInformation{list->field("用户名称").asString(), list->field("联系电话").asString(),
                               list->field("电子邮箱").asString(), list->field("公司网址").asString(),
                               list->field("联系地址").asString()};
    }
    list->close();
    return info;
}

bool saveShopInformation(const ShopInformation& info)
{
    // There is no where clause, so the update relies on the table holding a single row.
    const int changed = vekoralDMForm->ADOQ_change->run(
        "update [用户信息] set [用户名称]=:yhmc,[联系电话]=:lxdh,[电子邮箱]=:dzyx,[公司网址]=:gswz,[联系地址]=:lxdz",
        {{"yhmc", info.name.trimmed()}, {"lxdh", info.phone.trimmed()}, {"dzyx", info.email.trimmed()},
         {"gswz", info.website.trimmed()}, {"lxdz", info.address.trimmed()}});
    return changed > 0;
}

} // namespace app

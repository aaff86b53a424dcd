/*
 * Sets up the supplier search window by pairing four captions, position by position, with four
 * column names over the same dataset that the supplier list shows.
 */
#include "basedata/ghscxform.h"

#include "app/vekoraldmform.h"

TghscxForm* ghscxForm = nullptr;

TghscxForm::TghscxForm(QWidget* parent)
    : ui::QueryForm(QStringLiteral("供货商查询"),
                    {QStringLiteral("供货商名称："), QStringLiteral("联 系 人："), QStringLiteral("联系电话："),
                     QStringLiteral("联系地址：")},
                    {QStringLiteral("供货商名称"), QStringLiteral("联系人"), QStringLiteral("联系电话"),
                     QStringLiteral("联系地址")},
                    vekoralDMForm->ADODS_ghs, parent)
{
    setObjectName("ghscxForm");
}

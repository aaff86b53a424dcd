/*
 * Builds the employee query from four captions and the four columns they stand for, in the same
 * order, over the dataset that the employee list shows.
 */
#include "basedata/ygcxform.h"

#include "basedata/datasets.h"

TygcxForm* ygcxForm = nullptr;

TygcxForm::TygcxForm(QWidget* parent)
    : ui::QueryForm(QStringLiteral("员工查询"),
                    {QStringLiteral("员工姓名："), QStringLiteral("所任职务："), QStringLiteral("联系电话："),
                     QStringLiteral("联系地址：")},
                    {QStringLiteral("员工姓名"), QStringLiteral("所任职务"), QStringLiteral("联系电话"),
                     QStringLiteral("联系地址")},
                    basedata::ADODS_ygxx(), parent)
{
    setObjectName("ygcxForm");
}

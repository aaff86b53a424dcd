/*
 * A query window with no logic of its own: the constructor hands the base class four captions, the
 * four columns in the same order, and the warehouse dataset to filter.
 */
#include "basedata/ckcxform.h"

#include "basedata/datasets.h"

TckcxForm* ckcxForm = nullptr;

TckcxForm::TckcxForm(QWidget* parent)
    : ui::QueryForm(QStringLiteral("仓库查询"),
                    {QStringLiteral("仓库名称："), QStringLiteral("负 责 人："), QStringLiteral("联系电话："),
                     QStringLiteral("仓库地址：")},
                    {QStringLiteral("仓库名称"), QStringLiteral("负责人"), QStringLiteral("联系电话"),
                     QStringLiteral("仓库地址")},
                    basedata::ADODS_ck(), parent)
{
    setObjectName("ckcxForm");
}

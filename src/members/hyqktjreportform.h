#pragma once
// The printed member list: the members as the member list shows them
// (its filter applies), under the title "会员情况统计表".

#include "app/reportform.h"

class ThyqktjreportForm : public app::ReportForm {
    Q_OBJECT
public:
    explicit ThyqktjreportForm(QObject* parent = nullptr);
};

extern ThyqktjreportForm* hyqktjreportForm;

namespace members {
// The member hub's and the wholesale member accounts' 打印: the count, then the preview.
void PrintMemberList();
}

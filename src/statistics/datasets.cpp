#include "statistics/datasets.h"

#include "app/vekoraldmform.h"
#include "statistics/ranking.h"

namespace statistics {

db::Dataset* ADODS_yyfxar()
{
    return vekoralDMForm->dataset("ADODS_yyfxar", "select * from [营业分析按日] order by rowid");
}

db::Dataset* ADODS_yyfxay()
{
    return vekoralDMForm->dataset("ADODS_yyfxay", "select * from [营业分析按月] order by rowid");
}

db::Dataset* ADOQ_spxsph()
{
    return vekoralDMForm->dataset("ADOQ_spxsph", "select * from temp.[" + GoodsRankingTable + "] order by rowid");
}

db::Dataset* ADOQ_spxsphX()
{
    return vekoralDMForm->dataset("ADOQ_spxsphX", "select * from temp.[" + WarehouseRankingTable + "] order by rowid");
}

db::Dataset* ADOQ_khxsph()
{
    return vekoralDMForm->dataset("ADOQ_khxsph", "select * from temp.[" + CustomerRankingTable + "] order by rowid");
}

} // namespace statistics

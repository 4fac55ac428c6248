// The reward pop-up of the last gain's use-item records.
#include "UseItemRewardPop.h"

#include <vector>

#include "CommonPopView.h"
#include "DataPool.h"
#include "NewGoodsData.h"

namespace UseItemRewardPop {

// Copies the records that pass the filter into three parallel lists, where one index stands for
// one record, and hands them to the dialog's factory. The lists are tested for emptiness first, so
// a gain with nothing to show creates no dialog and leaves the parent untouched.
CommonPopView* Show(stage::Node& parent, ModalDialogDelegate* delegate, int type, const Filter& filter) {
    DataPool* pool = DataPool::GetSingletonPtr();
    const NewGoodsData* goods = pool ? pool->getNewGoodsData() : nullptr;
    if (!goods) return nullptr;
    std::vector<int> ids, counts, kinds;
    for (int i = 0; i < goods->getCount(); ++i) {
        const Use_Item_Award award = goods->getUseItem(i);
        if (filter && !filter(award)) continue;
        ids.push_back(award.m_tableId);
        counts.push_back(award.m_count);
        kinds.push_back(award.m_kind);
    }
    if (ids.empty()) return nullptr;
    CommonPopView* pop = CommonPopView::createDialog(ids, counts, kinds, delegate, type);
    if (pop) parent.AddChild(pop, kZ);
    return pop;
}

}  // namespace UseItemRewardPop

// Placeholder definitions of the level list's sweep panel and chapter chest, so the list links
// until their real definitions replace this file.
#include "campaign/LevelListUIView.h"

void LevelListUIView::buildRoundRow(stage::TableCell*, int) {}
void LevelListUIView::successfulScene() {}
bool LevelListUIView::isCanGetAward() const {
    return false;
}
void LevelListUIView::GetAward(stage::Node*) {}
void LevelListUIView::onTip(stage::Node*) {}
void LevelListUIView::onAwardTipResult() {}
void LevelListUIView::GotoNext(stage::Node*) {}
void LevelListUIView::StayHere(stage::Node*) {}
void LevelListUIView::onChestAnswer(int) {}
void LevelListUIView::onRewardListAnswer(int) {}
void LevelListUIView::onNextChapterAnswer(int) {}
void LevelListUIView::showChestQuestion() {}
void LevelListUIView::showNextChapterQuestion() {}
void LevelListUIView::onTipResult() {}
void LevelListUIView::wipingOut(float) {}
void LevelListUIView::showWipeOutEnd() {}
void LevelListUIView::closeWipeOutNode(stage::Node*) {}

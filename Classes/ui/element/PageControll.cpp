// The page dots.
#include "PageControll.h"

#include "GlobalData.h"
#include "LoadPvrCczImage.h"
#include "system/Console.h"

// Lays out one dot sprite per page and swaps their pictures when the current page changes. create
// runs init, which makes the sprites before it places any, because the spacing comes from the
// first dot's width. setCurPage stores a valid page and lets showPage redraw the whole row from
// m_curPage. A count of zero or less gives a control without dots, on which setCurPage does
// nothing.
PageControll* PageControll::create(int pageCount, const std::string& dotImage,
                                   const std::string& currentImage) {
    PageControll* control = stage::Create<PageControll>();
    return control->init(pageCount, dotImage, currentImage) ? control : nullptr;
}

PageControll::PageControll() {
    TrackAs("PageControll");
}

bool PageControll::init(int pageCount, const std::string& dotImage, const std::string& currentImage) {
    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();
    m_dotImage = dotImage;
    m_currentImage = currentImage;
    // A game scale of zero or below counts as 1, since it would collapse or mirror the row.
    const float scale =
        GlobalData::GetSingleton()->m_scale > 0.0f ? GlobalData::GetSingleton()->m_scale : 1.0f;
    for (int i = 0; i < pageCount; ++i) {
        stage::Sprite* dot = loader->CreateSprite((i == 0 ? currentImage : dotImage).c_str());
        if (!dot) {
            sys::ConsoleLog("PageControll: no dot picture \"%s\"", dotImage.c_str());
            return false;
        }
        m_dots.push_back(dot);
    }
    if (m_dots.empty()) return true;
    const float step = m_dots.front()->ContentSize().width * kSpacing * scale;
    // Half of the row's span lies left of the node: three dots 20 wide at scale 1 give a step of
    // 30 and stand at -30, 0 and 30.
    const float first = -step * static_cast<float>(pageCount - 1) / 2.0f;
    for (int i = 0; i < pageCount; ++i) {
        stage::Sprite* dot = m_dots[static_cast<std::size_t>(i)].Get();
        dot->SetAnchor(stage::Point{0.5f, 0.5f});
        dot->SetScale(scale);
        dot->SetPosition(first + step * static_cast<float>(i), 0.0f);
        AddChild(dot, 0, i);
    }
    return true;
}

stage::Sprite* PageControll::dot(int page) const {
    if (page < 0 || page >= getPageCount()) return nullptr;
    return m_dots[static_cast<std::size_t>(page)].Get();
}

void PageControll::setCurPage(int page) {
    if (page < 0 || page >= getPageCount()) return;
    m_curPage = page;
    showPage();
}

void PageControll::showPage() {
    // Frames first, else the image files, as every picture of the game.
    for (int i = 0; i < getPageCount(); ++i) {
        stage::Sprite* sprite = m_dots[static_cast<std::size_t>(i)].Get();
        const std::string& image = i == m_curPage ? m_currentImage : m_dotImage;
        if (!sprite->SetFrameByName(image)) sprite->SetFile(image);
    }
}

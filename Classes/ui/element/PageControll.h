// A row of page dots under a pager: one picture for the current page, another for the rest.
#pragma once

#include <string>
#include <vector>

#include "stage/Node.h"
#include "stage/Sprite.h"

// The dots stand 1.5 dot widths apart, centred on the node's position, scaled by the game scale.
class PageControll : public stage::Node {
public:
    static constexpr float kSpacing = 1.5f;  // dot widths from one dot's centre to the next

    // Null when the pictures cannot be made (logged). The current page starts at 0.
    static PageControll* create(int pageCount, const std::string& dotImage, const std::string& currentImage);
    PageControll();

    // A page outside 0 .. count-1 is ignored.
    void setCurPage(int page);
    int getCurPage() const { return m_curPage; }
    int getPageCount() const { return static_cast<int>(m_dots.size()); }
    stage::Sprite* dot(int page) const;

private:
    bool init(int pageCount, const std::string& dotImage, const std::string& currentImage);
    void showPage();

    std::vector<stage::Ptr<stage::Sprite>> m_dots;
    std::string m_dotImage;
    std::string m_currentImage;
    int m_curPage = 0;
};

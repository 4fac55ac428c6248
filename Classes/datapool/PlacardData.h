// Notice-board data. (Foundation placeholder: only the closing flag.)
#pragma once

class PlacardData {
public:
    void SetClosing(int closing) { m_closing = closing; }
    int Closing() const { return m_closing; }

private:
    int m_closing = 0;
};

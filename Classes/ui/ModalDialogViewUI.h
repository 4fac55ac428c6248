// The controller of the plain message box that events open and close; its confirm buys action points.
#pragma once

#include <string>

#include "UI.h"

class ModalDialogViewUI final : public UI {
public:
    ModalDialogViewUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;

    const std::string& getMessage() const { return m_message; }

private:
    std::string m_message;  // the last show event's first argument
};

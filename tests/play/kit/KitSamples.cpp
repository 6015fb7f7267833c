// The least that lets the kit's scene ask a question and drop something.

#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "kelmor/ui/drag/DragBehaviour.h"
#include "kelmor/ui/window/PromptWindow.h"

namespace Testing {
namespace {

/// Writes every answer that it gets into the text beside it.
class Questioner : public Engine::Component {
public:
    static void Describe(Engine::Type<Questioner>& type) {
        type.Required("prompt", &Questioner::prompt).Action("Ask", &Questioner::Ask);
    }

private:
    void Ask() {
        const Kelmor::PromptData question{Orvex::LocTextHelper("Kit/Confirm"), Orvex::LocTextHelper("Kit/Motto")};
        prompt->OpenWindow(question, {this, [this] { Note("yes;"); }}, {this, [this] { Note("no;"); }});
    }

    void Note(std::string_view answer) { GetComponent<Engine::Text>()->SetText(answers += answer); }

    Engine::Ref<Kelmor::PromptWindow> prompt;
    std::string answers;
};

/// Goes back to where it was when it is dropped on nothing.
class TokenHandle : public Kelmor::DragBehaviour<std::string> {
    void OnCreated() override {
        DragBehaviour::OnCreated();
        SetEntry("token");
        RegisterOnInvalidDropListener({parentRectTransform.Get(), &Engine::Transform::SetWorldPosition});
    }
};

class TokenTray : public Kelmor::DropArea<std::string> {
public:
    static void Describe(Engine::Type<TokenTray>& type) { type.Base<DropArea>().Required("label", &TokenTray::label); }

private:
    void OnCreated() override {
        DropArea::OnCreated();
        RegisterOnDropListener({this, [this](const std::string& entry) { label->SetText("has " + entry); }});
        RegisterOnPickUpListener({this, [this](const std::string& entry) { label->SetText("lost " + entry); }});
    }

    Engine::Ref<Engine::Text> label;
};

ENGINE_REGISTER(Questioner);
ENGINE_REGISTER(TokenHandle);
ENGINE_REGISTER(TokenTray);

}  // namespace
}  // namespace Testing

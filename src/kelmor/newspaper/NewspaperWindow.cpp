/*
 * Hands each paper raised on an optional channel straight to the news panel. The window listens
 * from initialization to deinitialization, and the removal must name the same object and method as
 * the registration, or the listener would stay on the channel.
 */
#include "kelmor/newspaper/NewspaperWindow.h"

#include "engine/reflect/Type.h"
#include "kelmor/newspaper/NewsEventChannelSO.h"
#include "kelmor/newspaper/NewsPanel.h"

namespace Kelmor {

ENGINE_REGISTER(NewspaperWindow);

void NewspaperWindow::Describe(Engine::Type<NewspaperWindow>& type) {
    type.Base<BaseWindow>()
        .Required("newsPanel", &NewspaperWindow::newsPanel)
        .Field("setNewsChannel", &NewspaperWindow::setNewsChannel);
}

void NewspaperWindow::OnInitialize() {
    if (setNewsChannel) setNewsChannel->RegisterListener({this, &NewspaperWindow::SetNewsEntry});
}

void NewspaperWindow::OnDeInitialize() {
    if (setNewsChannel) setNewsChannel->RemoveListener({this, &NewspaperWindow::SetNewsEntry});
}

void NewspaperWindow::SetNewsEntry(const NewspaperSO* paper) {
    newsPanel->SetNewsEntry(paper);
}

}  // namespace Kelmor

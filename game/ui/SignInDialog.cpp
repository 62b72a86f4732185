/*
 * Builds the sign-in dialog from its prefab and leads each way out of it, whether an account, a
 * new account, the refusal or the back key, into Close. Ask returns while the dialog is still
 * open; the choice arrives later through the callback. Button i and label i form one row, so the
 * two lists must match in order.
 */
#include "game/ui/SignInDialog.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"
#include "game/ui/Dialog.h"

namespace game {

namespace {
std::string NewAccountName(const std::vector<LocalServiceDb::Account>& accounts) {
    // Starts one past the number of accounts and climbs to a free name: with "Player 1" and
    // "Player 3", n starts at 3, which is taken, so the result is "Player 4".
    for (size_t n = accounts.size() + 1;; ++n) {
        std::string name = "Player " + std::to_string(n);
        if (std::none_of(accounts.begin(), accounts.end(), [&](const auto& a) { return a.name == name; }))
            return name;
    }
}
}  // namespace

SignInDialog* SignInDialog::Ask(const std::vector<LocalServiceDb::Account>& accounts, Answer answer) {
    auto prefab = engine::Resources::Load<engine::Prefab>("prefabs/Sign In Dialog");
    if (!prefab)
        throw std::runtime_error("The sign-in dialog prefabs/Sign In Dialog is not in the content");
    engine::GameObject* go = engine::Instantiate(*prefab);
    engine::DontDestroyOnLoad(go);
    auto* dialog = go->GetComponent<SignInDialog>();
    if (!dialog)
        throw std::runtime_error("prefabs/Sign In Dialog has no SignInDialog component");
    if (!dialog->panel)
        throw std::runtime_error("prefabs/Sign In Dialog names no panel for its SignInDialog");
    dialog->answer_ = std::move(answer);
    // The latest accounts first: the one played last is most likely the one wanted.
    std::vector<LocalServiceDb::Account> shown(accounts.rbegin(), accounts.rend());
    for (size_t i = 0; i < dialog->accountButtons.size(); ++i) {
        engine::Button* button = dialog->accountButtons[i];
        // Accounts beyond the available rows are not offered: with 6 accounts and 4 buttons, the 4
        // latest appear.
        button->gameObject()->SetActive(i < shown.size());
        if (i >= shown.size())
            continue;
        dialog->accountLabels[i]->SetText(shown[i].displayName);
        // The name is captured by value, since `shown` is gone by the time of a click.
        button->onClick.AddListener([dialog, name = shown[i].name] { dialog->Close(name); });
    }
    // Only visible rows add height: 200 without accounts, a pitch of 60 and 2 rows give 320.
    const size_t rowsShown = std::min(shown.size(), dialog->accountButtons.size());
    engine::RectTransform* box = dialog->panel->rectTransform();
    box->SetSizeDelta({box->sizeDelta().x, dialog->heightWithoutAccounts +
                                               dialog->accountRowPitch * static_cast<float>(rowsShown)});
    const std::string fresh = NewAccountName(accounts);
    dialog->newAccountButton->onClick.AddListener([dialog, fresh] { dialog->Close(fresh); });
    dialog->refuseButton->onClick.AddListener([dialog] { dialog->Close(std::nullopt); });
    // The back key is "not now".
    Dialog& asked = Dialog::Of(go, *dialog);
    asked.CloseThrough(*dialog, [dialog] { dialog->Close(std::nullopt); });
    asked.Open();
    return dialog;
}

void SignInDialog::Close(std::optional<std::string> choice) {
    // The answer is taken out first because the object is on its way out, and called last, so that
    // whatever it does finds this dialog already closed.
    Answer answer = std::move(answer_);
    Dialog::Of(gameObject(), *this).Close();
    engine::Destroy(gameObject());
    if (answer)
        answer(std::move(choice));
}

void SignInDialog::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("accountButtons", accountButtons);
    v("accountLabels", accountLabels);
    v("newAccountButton", newAccountButton);
    v("refuseButton", refuseButton);
    v("panel", panel);
    v("heightWithoutAccounts", heightWithoutAccounts);
    v("accountRowPitch", accountRowPitch);
}

}  // namespace game

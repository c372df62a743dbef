/*
 * Puts a confirm-or-cancel question on screen and reports the answer. `ask` fills a new instance
 * of the prefab and keeps no hold on it. Both buttons merely destroy the object, and `onDestroy`
 * posts the answer, so closing it by any route takes the same path.
 */
#include "platform/services/sharing/service_dialog.h"

#include "platform/scene/prefab.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"

namespace qm {

void ServiceDialog::describe(Type<ServiceDialog>& type) {
    type.field("title", &ServiceDialog::title)
        .field("text", &ServiceDialog::text)
        .field("confirmCaption", &ServiceDialog::confirmCaption)
        .field("picture", &ServiceDialog::picture)
        .method("confirm", &ServiceDialog::confirm)
        .method("cancel", &ServiceDialog::cancel);
}

void ServiceDialog::ask(const Question& question, std::function<void(bool)> onAnswer) {
    ServiceDialog& dialog = *instantiate(Prefab{"service_dialog"})->get<ServiceDialog>();
    dialog.object().keepAcrossScenes();
    dialog.answer = std::move(onAnswer);
    dialog.title->setKey(question.titleKey);
    dialog.confirmCaption->setKey(question.confirmKey);
    dialog.text->setText(question.text);
    dialog.picture->setTexture(question.picture);
}

void ServiceDialog::confirm() {
    // A confirm that arrives after a cancel finds the object doomed and leaves the answer at
    // false.
    if (!doomed()) confirmed = true;
    object().destroy();
}

void ServiceDialog::onDestroy() {
    // The task holds its own copies of the callback and the answer, so it can outlive the dialog.
    if (answer) runtime().post(std::bind_front(answer, confirmed));
}

}  // namespace qm

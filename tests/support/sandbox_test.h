#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/sandbox/sandbox_device.h"
#include "platform/sandbox/sandbox_presenter.h"
#include "support/app_test.h"

namespace quorvex::test {

/// An application for trying stand-ins: it has a device, and the test answers their dialogs.
class SandboxTest : public AppTest {
protected:
    SandboxTest() { ProvideBasics(); }

    /// Quits and starts again. The other stand-ins have to be provided anew.
    void Relaunch() {
        Restart();
        ProvideBasics();
    }

    void Configure(std::string_view sandboxJson) const { folder.Write("sandbox.json", sandboxJson); }

    /// The name of the dialog on show, if there is one.
    std::string Dialog() const { return presenter->open.empty() ? "" : presenter->open.front().first.name; }

    void AnswerDialog(bool confirm) {
        const auto answer = presenter->open.at(0).second;
        presenter->open.pop_front();
        answer(confirm);
        RunFor(1);
    }

    std::shared_ptr<platform::SandboxDevice> device = std::make_shared<platform::SandboxDevice>("test", "en", true);

private:
    struct Presenter final : platform::SandboxPresenter {
        void ShowDialog(platform::SandboxDialog dialog, Answer onAnswer) override {
            open.emplace_back(std::move(dialog), std::move(onAnswer));
        }

        std::deque<std::pair<platform::SandboxDialog, Answer>> open;
    };

    void ProvideBasics() {
        presenter = std::make_shared<Presenter>();
        Provide<platform::Device>(device);
        Provide<platform::SandboxPresenter>(presenter);
    }

    std::shared_ptr<Presenter> presenter;
};

}  // namespace quorvex::test

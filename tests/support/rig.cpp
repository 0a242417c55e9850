#include "tests/support/rig.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelbry::test {

std::optional<Stall> Stalls::onWait(std::chrono::milliseconds timeout) {
    EXPECT_EQ(timeout.count(), 60000);
    EXPECT_FALSE(unprompted_) << "A time-out was passed over without a prompt";
    if (ahead_.empty()) {
        return std::nullopt;
    }
    const Stall stall = ahead_.front();
    ahead_.pop_front();
    if (stall != Stall::failure) {
        unprompted_ = stall;
    }
    return stall;
}

Stall Stalls::onPrompt(const char* caption, const char* text) {
    EXPECT_STREQ(caption, "Tobrane:");
    EXPECT_STREQ(text, "Cape-Open interface is not responding.");
    EXPECT_TRUE(unprompted_) << "A prompt that no step expects";
    return std::exchange(unprompted_, std::nullopt).value_or(Stall::cancel);
}

Rig::Rig(const Library& library, const Setting& setting) : isForScilab60_(library.isForScilab60) {
    furnish(".", setting);
    machine_ = startMachine(library, setting, stalls_);
}

std::vector<Registration> Rig::enter(const std::wstring& name) {
    EXPECT_EQ(machine_->enter(name.c_str()), 1);
    return std::exchange(registrations(), {});
}

Rig::Outcome Rig::attempt(const Step& step, int outputCount, Fault apiFault) {
    const Gateway gateway = enter({step.function.begin(), step.function.end()}).at(0).gateway;
    Context context{step.function, step.arguments, outputCount, apiFault};
    machine_->unit().expect(step);
    stalls_.expect(step.stalls);

    EXPECT_EQ(machine_->call(gateway, context), 0);

    EXPECT_TRUE(stalls_.done());
    EXPECT_FALSE(std::filesystem::is_regular_file("Report.txt"));
    EXPECT_EQ(context.created.size(), context.outputs().size());
    return {context.outputs(), std::exchange(raisedErrors(), {}), context.apiFault.struck};
}

void Rig::perform(const Step& step) {
    SCOPED_TRACE(testing::Message() << step);
    // Scilab 6.0 counts one output in a call that assigns none.
    const Outcome outcome = attempt(step, std::max(step.variableCount(), isForScilab60_ ? 1 : 0));

    EXPECT_EQ(outcome.errors, step.error ? std::vector{*step.error} : std::vector<Error>{});
    EXPECT_EQ(outcome.outputs, step.outputs);
    if (step.stalls.empty() && step.request) {
        EXPECT_FALSE(machine_->unit().expectsRequest()) << "The request was not sent";
    }
    machine_->unit().checkBlockAtRest();
}

void forEachLibrary(const std::function<void(const Library&)>& test) {
    ASSERT_FALSE(libraries().empty());
    for (const Library& library : libraries()) {
        SCOPED_TRACE(library.path);
        test(library);
    }
}

void play(const std::vector<Step>& steps, const Setting& setting) {
    forEachLibrary([&](const Library& library) {
        Rig rig(library, setting);
        for (const Step& step : steps) {
            rig.perform(step);
        }
        EXPECT_FALSE(rig.machine().unit().expectsRequest());
    });
}

}  // namespace kelbry::test

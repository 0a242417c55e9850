#include "tests/support/scripted_unit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

namespace kelbry::test {
namespace {

constexpr char filler = '~';

std::optional<std::string> contentOf(const std::filesystem::path& file) {
    if (!is_regular_file(file)) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace

std::string channelName() {
    return " kelbry test " + std::to_string(getpid()) + "\x7f ";
}

void furnish(const std::filesystem::path& folder, const Setting& setting) {
    std::ofstream(folder / "ID", std::ios::binary) << channelName() << setting.afterName;
    if (setting.missing == Missing::idFile) {
        remove(folder / "ID");
    }
    if (setting.reportBlocked) {
        create_directory(folder / "Report.txt");
    }
}

ScriptedUnit::ScriptedUnit(std::span<std::byte> block, std::filesystem::path folder)
    : block_(block), folder_(std::move(folder)) {
    writeReply("");
}

void ScriptedUnit::expect(const Step& step) {
    abandoned_ = abandoned_ || step.touchesBlock;
    if (step.request) {
        expected_.push_back(step);
        expected_.back().touchesBlock = std::exchange(abandoned_, false);
    }
}

void ScriptedUnit::serve() {
    if (expected_.empty()) {
        ADD_FAILURE() << "A request was sent that no step expects";
        writeReply(pack(1, "unexpected request"));
        return;
    }
    const Step step = std::move(expected_.front());
    expected_.pop_front();
    SCOPED_TRACE(testing::Message() << "serving " << step);
    checkBlock(step.request.value(), !step.touchesBlock);
    EXPECT_EQ(contentOf(folder_ / "Report.txt"), step.report);
    writeReply(step.reply);
}

void ScriptedUnit::forget() {
    expected_.clear();
    abandoned_ = true;
}

void ScriptedUnit::checkBlockAtRest() const {
    if (expected_.empty()) {
        checkBlock("", !abandoned_);
    }
}

void ScriptedUnit::checkBlock(const Bytes& request, bool restIsKnown) const {
    const Bytes block(reinterpret_cast<const char*>(block_.data()), block_.size());
    ASSERT_EQ(block.substr(0, request.size()), request);
    if (restIsKnown) {
        EXPECT_TRUE(block.substr(request.size()) == lastReply_.substr(request.size()))
            << "The block was changed beyond offset " << request.size();
    }
}

void ScriptedUnit::writeReply(const Bytes& reply) {
    ASSERT_LE(reply.size(), block_.size());
    lastReply_ = reply;
    lastReply_.resize(block_.size(), filler);
    std::copy(lastReply_.begin(), lastReply_.end(), reinterpret_cast<char*>(block_.data()));
}

}  // namespace kelbry::test

#pragma once
// A bank of one chapter with a question, kept on the skin given, with the
// real application pictures in reach (the skins' backdrops).
#include "data/Database.h"
#include "platform/Pictures.h"
#include "platform/WindowBuilder.h"
#include "support/TestEnv.h"

namespace artgentest {

struct SkinBank {
  testsupport::TestEnv env;
  explicit SkinBank(const QString& skin) {
    env.useRuntimeFolder();
    app::BankContent content;
    content.chapters = {"Airway"};
    content.questions = {testsupport::question("Airway", "Which one?", "B")};
    env.makeBank(content);
    app::forgetPictures();
    app::installPictureLookup();
    auto db = app::Connection::open(env.bankPath());
    db->execute("UPDATE Settings1 SET skin = ?", {skin});
  }
  ~SkinBank() {
    platform::setPictureLookup({});
    app::forgetPictures();
  }
};

}  // namespace artgentest

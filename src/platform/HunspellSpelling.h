#pragma once
// Spelling with Hunspell: a .dic/.aff dictionary pair and the learned-word
// file "MagicSpeller user dict" in the dictionary's folder (one word a line).
#include <QHash>
#include <QObject>
#include <QStringDecoder>
#include <QStringEncoder>
#include <future>
#include <memory>

#include "platform/Services.h"

class Hunspell;

namespace platform {

class HunspellSpelling : public Spelling {
 public:
  // The word list as loaded: Hunspell reads it in the background once the
  // program is idle, so that the first window is not kept waiting; a use
  // before then starts the reading at once and waits for it.
  struct Loaded;
  HunspellSpelling();
  ~HunspellSpelling() override;

  bool initialize(const QString& dictionaryPath) override;
  bool isReady() const override { return loaded() != nullptr; }
  void setMaxSuggestions(int n) override { max_ = n; }
  int maxSuggestions() const override { return max_; }
  bool check(const QString& word) override;
  QStringList suggest(const QString& word) override;
  void learn(const QString& word) override;
  QString learnedWordFile() const { return learnedFile_; }

 private:
  Loaded* loaded() const;
  void startLoading() const;
  std::string encode(const QString& text);
  QString decode(const std::string& text);
  mutable std::shared_future<std::shared_ptr<Loaded>> loading_;
  // The reading, until it is begun.
  mutable std::function<std::shared_ptr<Loaded>()> pending_;
  QObject idleGuard_;
  QString learnedFile_;
  // Each word's verdict once asked: the same words come back at every key typed.
  QHash<QString, bool> known_;
  int max_ = 5;
};

}  // namespace platform

#pragma once
// Spelling with Hunspell: a .dic/.aff dictionary pair and the learned-word
// file "MagicSpeller user dict" in the dictionary's folder (one word a line).
#include <QStringDecoder>
#include <QStringEncoder>

#include "platform/Services.h"

class Hunspell;

namespace platform {

class HunspellSpelling : public Spelling {
 public:
  HunspellSpelling();
  ~HunspellSpelling() override;

  bool initialize(const QString& dictionaryPath) override;
  bool isReady() const override { return checker_ != nullptr; }
  void setMaxSuggestions(int n) override { max_ = n; }
  int maxSuggestions() const override { return max_; }
  bool check(const QString& word) override;
  QStringList suggest(const QString& word) override;
  void learn(const QString& word) override;
  QString learnedWordFile() const { return learnedFile_; }

 private:
  std::string encode(const QString& text);
  QString decode(const std::string& text);
  std::unique_ptr<Hunspell> checker_;
  QStringEncoder encoder_;
  QStringDecoder decoder_;
  QString learnedFile_;
  int max_ = 5;
};

}  // namespace platform

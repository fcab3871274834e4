#pragma once
// Assertions: KVO_ASSERT(condition[, message]) hands a failure to the
// installed assertion handler with the message, the source file, the line and
// the failure address (which identifies the assertion). Without a handler the
// failure raises EAssertionFailed "message (file, ligne N)".
//
//   KVO_ASSERT(n >= 0);                        // message "Echec de l'assertion"
//   KVO_ASSERT(Table, "table non affectée");
#include <QString>
#include <cstdint>

namespace kvo {

// The message of an assertion written without one.
QString MessageEchecAssertion();

using TAssertErrorProc = void (*)(const QString& AMessage, const QString& AFichier, int32_t ALigne,
                                  const void* AAdresse);
// The installed handler, nil for the standard handling.
extern TAssertErrorProc AssertErrorProc;

// The standard handling: raises EAssertionFailed "message (file, ligne N)".
[[noreturn]] void LeverEchecAssertion(const QString& AMessage, const QString& AFichier, int32_t ALigne);

// Called by KVO_ASSERT only: its return address is the failure address.
[[gnu::noinline]] void EchecAssertion(const QString& AMessage, const char* AFichier, int32_t ALigne);

}  // namespace kvo

#define KVO_ASSERT_1(Condition) \
  do {                          \
    if (!(Condition)) ::kvo::EchecAssertion(::kvo::MessageEchecAssertion(), __FILE__, __LINE__); \
  } while (0)
#define KVO_ASSERT_2(Condition, Message) \
  do {                                   \
    if (!(Condition)) ::kvo::EchecAssertion(Message, __FILE__, __LINE__); \
  } while (0)
#define KVO_ASSERT_CHOIX(_1, _2, Nom, ...) Nom
#define KVO_ASSERT(...) KVO_ASSERT_CHOIX(__VA_ARGS__, KVO_ASSERT_2, KVO_ASSERT_1, )(__VA_ARGS__)

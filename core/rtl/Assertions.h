#pragma once
// Assertions: KVO_ASSERT(condition[, message]) hands a failure to the
// installed assertion handler with the message, the source file, the line and
// the failure address (which identifies the assertion). Without a handler the
// failure raises EAssertionFailed "message (file, ligne N)".
//
//   KVO_ASSERT(n >= 0);                        // message "Echec de l'assertion"
//   KVO_ASSERT(Table, "table non affectée");
//   KVO_ASSERT_DEBUG(AMinute < 1440);          // debug builds only; nothing in an optimised one
#include <QString>
#include <cstdint>

namespace kvo {

// Whether KVO_ASSERT_DEBUG checks anything in this build.
#ifdef NDEBUG
inline constexpr bool cAssertionsDebogage = false;
#else
inline constexpr bool cAssertionsDebogage = true;
#endif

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
// Checked in debug builds only: the caller answers safely in every build, and
// a debug build also reports the misuse. The condition is not evaluated in an
// optimised build.
#ifdef NDEBUG
#define KVO_ASSERT_DEBUG(...) \
  do {                        \
  } while (0)
#else
#define KVO_ASSERT_DEBUG(...) KVO_ASSERT(__VA_ARGS__)
#endif

/*
 * Writes the log lines for the outcomes of Singleton's Instance(), taking names as plain strings
 * so that nothing here depends on the singleton's type.
 */
#include "library/ioc/Singleton.h"

#include "engine/core/Log.h"

namespace Brambly::Library::IoC::detail {

void ReportRefusedAfterQuit(const std::string& typeName) {
    Engine::Log::Warning("[Singleton] Instance '" + typeName +
                         "' already destroyed on application quit. Won't create again - returning null.");
}

// Instance() still returns the first object found and remembers it, so the error is not repeated
// while that object lives.
void ReportSeveralInstances() {
    Engine::Log::Error(
        "[Singleton] Something went really wrong  - there should never be more than 1 "
        "singleton! Reopening the scene might fix it.");
}

void ReportMadeInstance(const std::string& typeName, const std::string& objectName) {
    Engine::Log::Info("[Singleton] An instance of " + typeName + " is needed in the scene, so '" + objectName +
                      "' was created.");
}

void ReportFoundInstance(const std::string& objectName) {
    Engine::Log::Info("[Singleton] Using instance already created: " + objectName);
}

}

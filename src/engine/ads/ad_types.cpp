/*
 * Turns an application state into a fixed word, with "Unknown" for a value outside the enum, so
 * the result is never null.
 */
#include "engine/ads/ad_types.h"

namespace engine::ads {

const char* appStateName(AppState state) {
    switch (state) {
        case AppState::Foreground: return "Foreground";
        case AppState::Background: return "Background";
    }
    return "Unknown";
}

}  // namespace engine::ads

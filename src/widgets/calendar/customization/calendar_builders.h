#pragma once

namespace orvane {

// Replacement builders for parts of the calendar. The app draws every part with the built-in
// drawing, so the record carries no builders; it stays as the one place to add them.
struct CalendarBuilders {};

} // namespace orvane

/*
 * Turns the stored text into a map from cat id to date and back. Store reads and writes go through
 * parse and format, so record rewrites the whole text, while merge works on two texts without
 * touching a store.
 */
#include "game/progress/FoundDates.h"

#include <charconv>

#include "game/progress/SaveKey.h"
#include "game/stage/CatStageConst.h"

namespace game {

FoundDates::Dates FoundDates::parse(const std::string& text) {
    Dates dates;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(',', at);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string_view entry(text.data() + at, end - at);
        // Moved on before the checks below, since their continue would otherwise read the same
        // entry forever.
        at = end + 1;
        const size_t colon = entry.find(':');
        if (colon == std::string_view::npos || entry.size() - colon - 1 != 10) {
            continue;
        }
        int32_t id = -1;
        auto [ptr, ec] = std::from_chars(entry.data(), entry.data() + colon, id);
        if (ec != std::errc() || ptr != entry.data() + colon || id < 0 ||
            id >= CatStageConst::CAT_COUNT()) {
            continue;
        }
        // Of two entries for one id the first is kept; the date is copied out of the text here.
        dates.try_emplace(id, entry.substr(colon + 1));
    }
    return dates;
}

std::string FoundDates::format(const Dates& dates) {
    std::string text;
    for (const auto& [id, date] : dates) {
        text += (text.empty() ? "" : ",") + std::to_string(id) + ":" + date;
    }
    return text;
}

FoundDates::Dates FoundDates::read(const platform::PersistentStore& store) {
    return parse(store.getString(SaveKey::FOUND_DATES, ""));
}

void FoundDates::record(platform::PersistentStore& store, int32_t catId, const std::string& date) {
    Dates dates = read(store);
    // A cat that already has a date causes no write.
    if (dates.try_emplace(catId, date).second) {
        store.setString(SaveKey::FOUND_DATES, format(dates));
    }
}

std::string FoundDates::of(const platform::PersistentStore& store, int32_t catId) {
    Dates dates = read(store);
    auto it = dates.find(catId);
    return it != dates.end() ? it->second : std::string();
}

std::string FoundDates::merge(const std::string& mine, const std::string& theirs) {
    Dates dates = parse(theirs);
    for (const auto& [id, date] : parse(mine)) {
        auto [it, fresh] = dates.try_emplace(id, date);
        // With 2024-03-09 in mine and 2024-11-02 in theirs, the first replaces the second; an
        // equal date changes nothing.
        if (!fresh && date < it->second) {
            it->second = date;  // ISO dates sort as text
        }
    }
    return format(dates);
}

}  // namespace game

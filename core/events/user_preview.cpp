/*
 * Builds the texts and layout of a passage preview. It looks up the event's user, formats the
 * event time, and joins the event description with the user's info. PassageList keeps the recent
 * passages, folds a repeat of the last one into a count, and maps display columns onto records so
 * that the current column stays on its record as new ones arrive. photoRect fits a picture into a
 * cell without distortion, wrapWords breaks text to a width, and PreviewHint hands out a hint only
 * when it differs from the last one given.
 */
#include "core/events/user_preview.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/model/user_store.hpp"
#include "core/sys/local_time.hpp"

namespace vorta {

std::optional<PreviewUser> previewUserOf(const TUserStore& store, int userNumber) {
    // Only numbers from 1 to 0xFFFF can name a user.
    if (userNumber <= 0 || userNumber > 0xFFFF)
        return std::nullopt;
    const TRecUsr* found = nullptr;
    // When bit 0x8000 is clear the number is a user id; when it is set, the users are searched for
    // one with a nonzero id whose moduleGivenId matches.
    if ((userNumber & 0x8000) == 0) {
        found = store.userById(userNumber);
    } else {
        for (const TRecUsr& u : store.users())
            if (u.id() != 0 && u.moduleGivenId() == userNumber) {
                found = &u;
                break;
            }
    }
    if (found == nullptr)
        return std::nullopt;
    return PreviewUser{userDisplayName(*found), found->description(), found->photo()};
}

std::string previewTimeText(std::int64_t time) {
    // A time of 0 gives no text, and anything else is formatted as hh:mm:ss dd.mm.yyyy in local
    // time.
    if (time == 0)
        return {};
    const LocalDateTime t = fromLocalUnix(time);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d %02d.%02d.%04d", t.hour, t.minute, t.second, t.day,
                  t.month, t.year);
    return buf;
}

PreviewTexts previewTextsOf(const EventRow& row, const EventNames& names,
                            const std::optional<PreviewUser>& user) {
    PreviewTexts p;
    p.user = row.user;
    p.userText = row.userText;
    p.timeText = previewTimeText(row.data);
    const EventTexts t = describeEvent(row.kind, row.detail, row.user, names);
    // The three parts are always joined with single spaces, so an empty part still leaves its
    // space behind.
    p.descriptionText = t.description + " " + t.details + " " + (user ? user->info : std::string());
    if (user) {
        p.nameText = user->name;
        p.photo = user->photo;
    }
    return p;
}

bool passageIgnored(int kind, int flags) {
    // The event's detail serves as the flags here: kind 21 is skipped when bit 0x10 is set, and
    // kinds 18 and 20 when bit 8 is set.
    return (kind == 21 && (flags & 0x10) != 0) || ((kind == 18 || kind == 20) && (flags & 8) != 0);
}

bool PassageList::showPassage(const Passage& passage) {
    const DecodedEvent& e = passage.event;
    if (passageIgnored(e.kind, e.detail))
        return false;
    m_last = passage;
    if (!m_records.empty()) {
        Passage& last = m_records.back();
        // A passage that matches the last record in kind, detail and user replaces it and carries
        // on its repeat count, which grows by one.
        if (last.event.kind == e.kind && last.event.detail == e.detail && last.event.user == e.user) {
            const std::uint32_t count = last.repeat + 1;
            last = passage;
            last.repeat = count;
            return true; // nothing moved: the current column keeps its record
        }
    }
    m_records.push_back(passage);
    if (m_records.size() > kMaxRecords)
        m_records.pop_front();
    // The records shown moved one column to the right; the current one follows its record.
    if (m_current > 0)
        m_current = std::min(m_current + 1, columns() - 1);
    return true;
}

const Passage* PassageList::atColumn(int column) const {
    if (column < 0 || column >= columns())
        return nullptr;
    // Columns count from the back: column 0 reads m_records[columns()-1].
    return &m_records[static_cast<std::size_t>(columns() - 1 - column)];
}

void PassageList::setCurrentColumn(int column) { m_current = std::max(0, std::min(column, columns() - 1)); }

std::optional<PhotoRect> photoRect(int pictureW, int pictureH, int cellW, int cellH) {
    if (pictureW <= 0 || pictureH <= 0 || cellW <= 0 || cellH <= 0)
        return std::nullopt;
    const double r = static_cast<double>(pictureH) / pictureW;
    int w = 0, h = 0;
    // The fitted size keeps the picture's proportions. A 400x300 picture in a 100x200 cell gets
    // w=100 and h=75, placed at (0,62). In a 200x100 cell it gets h=100 and w=133, placed at
    // (33,0).
    if (cellH >= cellW) {
        w = cellW;
        h = static_cast<int>(std::lround(w * r));
        if (h > cellH) {
            h = cellH;
            w = static_cast<int>(std::lround(h / r));
        }
    } else {
        h = cellH;
        w = static_cast<int>(std::lround(h / r));
        if (w > cellW) { // a picture wider than the cell is fitted to its width instead of overflowing it
            w = cellW;
            h = static_cast<int>(std::lround(w * r));
        }
    }
    // Each side is at least one pixel, even for extreme proportions.
    w = std::max(w, 1);
    h = std::max(h, 1);
    return PhotoRect{(cellW - w) / 2, (cellH - h) / 2, w, h};
}

int centredOffset(int columnWidth, int textWidth) { return std::max(0, (columnWidth - textWidth) / 2); }

std::vector<std::string> wrapWords(const std::string& text, int width,
                                   const std::function<int(const std::string&)>& textWidth) {
    // At most 101 words are kept; any words after that are dropped.
    constexpr std::size_t kMaxWords = 101;
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (c == ' ' || c == '\r' || c == '\n' || c == '\t') {
            if (!word.empty() && words.size() < kMaxWords)
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty() && words.size() < kMaxWords)
        words.push_back(word);
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& w : words) {
        if (line.empty()) {
            line = w;
            continue;
        }
        const std::string longer = line + " " + w;
        // A word wider than the width on its own still gets a line to itself, because only the
        // joined line is measured.
        if (textWidth(longer) > width) {
            lines.push_back(line);
            line = w;
        } else {
            line = longer;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

std::optional<std::string> PreviewHint::over(PreviewMode mode, const std::string& previewUserText,
                                             const PassageList& list, int column) {
    std::string hint;
    if (mode == PreviewMode::Preview) {
        hint = previewUserText;
    } else {
        const Passage* p = list.atColumn(column);
        if (p == nullptr)
            return std::nullopt;
        hint = p->event.userText;
    }
    // The same hint twice in a row gives nullopt, so the caller redraws only on a change; nullopt
    // is also returned when no record is at the column.
    if (m_last == hint)
        return std::nullopt;
    m_last = hint;
    return hint;
}

} // namespace vorta

#pragma once
// "Dodawanie użytkowników": the bulk creator. How many users (at most as many as the store may still
// take), whose settings they copy (the defaults, a named group or a user), the kind of their code and
// whether they must change it. The users are made by core's createUsers under the model lock; a run that
// the user limit stopped says how many were made. The window holds no record pointers: the template is
// kept by the identifier or group number it names.
#include <QDialog>
#include <cstdint>
#include <functional>

#include "core/users/user_creator.hpp"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

namespace vorta {
class Configuration;
}

namespace vorta::ui {

class UserCreatorWindow final : public QDialog {
    Q_OBJECT
public:
    explicit UserCreatorWindow(Configuration& config, QWidget* parent = nullptr);

    /// Fills the template list and the count limit from the store (each time the window is shown).
    void refill();
    /// "Utwórz": makes the users; the result (nothing made when the store is full).
    CreateUsersResult create();
    /// A uniform draw for random codes (tests); the creator's own generator when empty.
    void setRandom(std::function<std::uint64_t(std::uint64_t, std::uint64_t)> random) {
        m_random = std::move(random);
    }

    QSpinBox* countBox() const { return m_count; }
    QComboBox* templateBox() const { return m_template; }
    QComboBox* codeBox() const { return m_code; }
    QSpinBox* digitsBox() const { return m_digits; }
    QCheckBox* mustChangeBox() const { return m_mustChange; }
    QPushButton* createButton() const { return m_create; }

signals:
    /// Users were made: the first one's identifier and how many.
    void usersCreated(int firstId, int made);

private:
    void codeKindChanged();

    Configuration& m_config;
    std::function<std::uint64_t(std::uint64_t, std::uint64_t)> m_random;
    QSpinBox* m_count = nullptr;
    QComboBox* m_template = nullptr;
    QComboBox* m_code = nullptr;
    QSpinBox* m_digits = nullptr;
    QCheckBox* m_mustChange = nullptr;
    QPushButton* m_create = nullptr;
};

} // namespace vorta::ui

// The weapons of a run: each weapon's rounds, the panel of the held weapon with its count, the
// slide-out list of the weapons that still have rounds, the arm's swing through a change, the
// revolver's five-bullet clip and its reload, the change to the next weapon when one runs dry, and the
// 2 s grace before the run back when every weapon is dry.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "data/weapon.h"
#include "engine/text_field.h"
#include "movie/movie.h"

namespace bw {

class Ui;

class WeaponSelector {
public:
    explicit WeaponSelector(Ui& ui) : ui(ui) {}

    // The run's rounds by weapon, copied from the player record when the run starts.
    std::array<int, 6> bullet{};
    int oboima = 5;
    bool tweenBool = false;
    std::shared_ptr<Movie> weaponSelector;
    Weapon currentWeap = Weapon::Revolver;
    int selectorY = 167;
    bool openSel = false;
    std::vector<Weapon> allWeap;
    bool EmptyBulletEnabled = false;

    int& bullets(Weapon w) { return bullet[std::size_t(weaponIndex(w))]; }

    void IniWeapons();
    void SwitchWeaponSelector();
    void OpenSelector();
    void CloseSelector();
    void SwapWeaponNew(Weapon key, bool sound = true);
    void RenewBullets();
    void SwapOboima();
    void AddFullOboima();
    void NextWeapon();
    void EmptyBullet();
    void CancelEmptyBullet();
    void goEmptyBullet();
    void RenewAllBullet();
    bool anyBullets() const;
    // The weapon shown by a slot's touch target, if the slot is in use.
    std::optional<Weapon> weaponOfSlot(const DisplayObject* hit) const;

private:
    std::shared_ptr<Movie> panel() const;
    std::shared_ptr<Movie> list() const;
    void showClip(int count);

    Ui& ui;
    std::shared_ptr<TextField> countTxt;
    std::array<std::shared_ptr<TextField>, 6> slotTxt;
    std::array<const DisplayObject*, 6> slotHit{};
};

}  // namespace bw

#pragma once

namespace lumo {

/// Dandelion, coconut, apple, cocklebur, willow catkin, lotus pod, pine cone, cattail, maple and cherry.
enum class SeedType { Pugongying, Yezi, apple, Canger, Liuxu, Lianpeng, Songguo, Pucao, Fengshu, Yingtao };

/// How a seed travels: by wind, by water or with an animal.
enum class ChuanBoTyep { Feng, Water, Animal };

struct Seed {
    SeedType seedType = SeedType::Pugongying;
    ChuanBoTyep chuanBoTyep = ChuanBoTyep::Feng;

    bool operator==(const Seed&) const = default;
};

}  // namespace lumo

#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "care/pyjama/part_draw_clothes.h"

namespace nursery {

/// A painted pyjama as it is stored. Without textures it stands for a blank one.
struct SavedDesign {
    /// Right, left, body1 and body2.
    std::array<TexturePtr, 4> parts;
    std::string name;
};

/// A pyjama template to be painted, and the store of the designs that were made on it.
class DrawClothes : public Component {
public:
    /// Names its settings key, its folder of designs and the resource folder of its patterns.
    std::string id;
    /// The resource folder of the white garment that carries the paint on the baby.
    std::string idAttachmentFile;
    Ref<Node> parentSticker;
    /// Right, left, body1 and body2.
    std::array<Ref<PartDrawClothes>, 4> partDrawClothes;
    /// The name of the saved design that is loaded, if any.
    std::string idCollection;

    void CreatePattern(int idPattern);
    /// Loads a design; a blank one also removes the pattern and the stickers.
    void InitData(const SavedDesign& design);

    /// Takes the painted parts off the baby.
    void ResetAttachment();
    /// Puts the paint on the baby, and leaves it for the bedroom.
    void SetAttachment();
    /// The same with shading, pattern and stickers baked in, and saves that under the name of this second.
    void SetAttachmentAndSaveFile();

    /// The listed designs whose four pictures can be read, as thumbnails: a child may have saved very many.
    std::vector<SavedDesign> LoadCollection() const;
    /// One design at its full size, if its four pictures can be read.
    std::optional<SavedDesign> loadDesign(const std::string& name) const;
    std::vector<std::string> GetCollectionName() const;
    /// Lists a name, once.
    void SetCollectionName(const std::string& name);
    /// Deletes a design; for an empty name, the loaded one.
    void DeleteFile(const std::string& name);

    /// False when the file could not be written.
    static bool SaveToCollection(const Texture& texture, const std::filesystem::path& folder, int index);
    static bool SaveToLocalFile(const std::filesystem::path& folder, const std::string& fileName,
                                const Texture& texture);
    /// Null for a picture that is absent or unreadable.
    static TexturePtr LoadLocalFile(const std::filesystem::path& folder, int index);

private:
    void wear(const SavedDesign& design);
    void save(const SavedDesign& design);
    std::filesystem::path folderOf(const std::string& name) const;
    void storeNames(const std::vector<std::string>& names);
};

} // namespace nursery

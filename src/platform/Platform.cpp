// TODO(platform): remove once this layer has sources of its own.
